#include "platform/qt/QuietUrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

const char* const SCHEMES[] = {"http", "https", "file", "mailto"};

} // namespace

CQuietUrlOpener::CQuietUrlOpener(QObject* pParent) : QObject(pParent) {}

void CQuietUrlOpener::Install()
{
    for (const char* pszScheme : SCHEMES)
        QDesktopServices::setUrlHandler(QString::fromLatin1(pszScheme), this, "Open");
}

void CQuietUrlOpener::Open(const QUrl& url)
{
    // Detached: the helper may outlive the game, like any program it starts.
    // Whether it starts at all is not looked at; a link that cannot be
    // opened shows nothing.
    QProcess helper;
    helper.setProgram(QStringLiteral("xdg-open"));
    helper.setArguments({url.toString(QUrl::FullyEncoded)});
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.startDetached();
}
