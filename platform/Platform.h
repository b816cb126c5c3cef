#pragma once
// The few things the game core asks of the desktop. The Qt front end implements
// them for real; the tests install recording fakes. Nothing here includes Qt.

#include <functional>
#include <string>

// Icons of a message box.
enum MsgIcon { MSGICON_INFORMATION, MSGICON_EXCLAMATION, MSGICON_ERROR };

// Tones of the system beep. The fixed underlying type makes every int a valid
// value, so a tone read from elsewhere can be out of range without undefined
// behaviour; the sound code treats such a value as no tone.
enum BeepTone : int { BEEP_OK, BEEP_ERROR, BEEP_QUESTION, BEEP_EXCLAMATION };

// A window of the game that can own a message box: the board window, or a
// dialog that refuses what was typed into it.
class IWindow {
public:
    virtual ~IWindow() = default;
};

// The window the board draws into. Its one duty: bring a rectangle of the
// board's offscreen picture to the screen, now (not at some later repaint),
// so that a walk that blocks the user-interface thread still shows each step.
class IBoardWindow : public IWindow {
public:
    // Rectangle in view pixels; the same coordinates address the offscreen picture.
    virtual void ShowRect(int x, int y, int w, int h) = 0;
};

class IPlatform {
public:
    virtual ~IPlatform() = default;
    // A modal box with an OK button. owner may be null (no owner window).
    virtual void MessageBox(IWindow* owner, const std::string& text, const std::string& caption, MsgIcon icon) = 0;
    virtual void Beep(BeepTone tone) = 0;
    // Blocks the calling thread; walks and the demonstration pause with it.
    virtual void Sleep(int ms) = 0;
    // Opens a web address or a mailto: link with the desktop's default handler.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Runs fn on a new detached thread below normal priority.
    virtual void StartThread(std::function<void()> fn) = 0;
    // The same box without an owner, from any thread, shown on the
    // user-interface thread without waiting for it to be closed: for a thread
    // that must never wait on the user (the records writer).
    virtual void PostMessageBox(const std::string& text, const std::string& caption, MsgIcon icon)
    {
        MessageBox(nullptr, text, caption, icon);
    }
    // Something the commands' enable or check state depends on changed outside
    // a command (the solver recorded a solution). May be called from any
    // thread; the front end re-queries its commands on its own thread.
    virtual void CommandStateChanged() {}
};

// The platform in use. Until one is installed, a silent one that really sleeps
// and runs threads (enough for command-line tools).
IPlatform& Platform();
void SetPlatform(IPlatform* pPlatform);
