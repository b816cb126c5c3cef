#pragma once
// The core's platform calls answered by Qt Widgets.

#include "platform/Platform.h"

#include <QObject>

class QWidget;

class CQtPlatform : public QObject, public IPlatform {
    Q_OBJECT
public:
    explicit CQtPlatform(QObject* pParent = nullptr);

    // A modal box with an OK button, owned by the window owner stands for (the
    // board view, a dialog), by no window when owner is null. CR LF and LF
    // both break the line.
    void MessageBox(IWindow* owner, const std::string& text, const std::string& caption, MsgIcon icon) override;
    // The same box queued to the user-interface thread's event loop; the
    // caller goes on at once.
    void PostMessageBox(const std::string& text, const std::string& caption, MsgIcon icon) override;
    // Safe from any thread, and heard at once: the sound is handed straight to
    // the sound's own thread, not queued behind the user-interface thread.
    void Beep(BeepTone tone) override;
    void Sleep(int ms) override;
    bool OpenUrl(const std::string& url) override;
    void StartThread(std::function<void()> fn) override;
    // Safe from any thread: CommandsNeedUpdate follows on the user-interface
    // thread, from its event loop.
    void CommandStateChanged() override;

    // The widget that stands for a window of the game (null when it is none).
    static QWidget* OwnerWidget(IWindow* owner);
    // A core message as a box shows it: CR LF and a lone CR become LF.
    static QString MessageText(const std::string& text);

signals:
    void CommandsNeedUpdate();

protected:
    // Called for every beep, on the thread that beeps.
    virtual void SoundBeep(BeepTone tone);
};
