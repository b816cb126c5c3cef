#pragma once
// Opens links with the desktop's default handler, keeping the handler's
// words off the game's terminal.

#include <QObject>

class QUrl;

// Qt runs xdg-open with the game's own output and error streams, so a desktop
// without a browser or a mail program (a minimal system) fills the terminal
// with the helper's complaints, though the game itself shows nothing, as it
// should. This opener runs the same helper with both streams on /dev/null.
class CQuietUrlOpener : public QObject {
    Q_OBJECT
public:
    explicit CQuietUrlOpener(QObject* pParent = nullptr);

    // Makes it the handler of the links the game opens: web pages, local
    // files (the how-to page) and mail addresses.
    void Install();

public slots:
    void Open(const QUrl& url);
};
