#pragma once
// The platform layer of the browser edition. The page (web/page/game.js)
// does the showing; this side hands it each call. Calls that the desktop
// makes block (a pause, a message box) wait here without freezing the page:
// the build unwinds the stack back to the browser (Asyncify) and picks it up
// again when the pause is over or the box was closed.

#include "platform/Platform.h"

// The canvas the board draws into: each rectangle goes to the page at once,
// and the browser shows it at its next frame, which a pause lets come.
class CWebBoardWindow : public IBoardWindow {
public:
    void ShowRect(int x, int y, int w, int h) override;
};

class CWebPlatform : public IPlatform {
public:
    void MessageBox(IWindow* owner, const std::string& text, const std::string& caption, MsgIcon icon) override;
    // From the solver thread too: the tone is played on the page's thread.
    void Beep(BeepTone tone) override;
    void Sleep(int ms) override;
    bool OpenUrl(const std::string& url) override;
    void StartThread(std::function<void()> fn) override;
    void CommandStateChanged() override;
};
