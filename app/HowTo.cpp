#include "app/HowTo.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The how-to page is installed with the game, beside its other data. The
// build sets both paths: the installed one relative to the executable's own
// folder (the layout the install rules lay down), and the page in the source
// tree, which a game run straight from its build folder falls back to.
constexpr char HOWTO_INSTALLED_PATH[] = VD_HOWTO_INSTALLED_PATH;
constexpr char HOWTO_SOURCE_PATH[] = VD_SOURCE_RES_DIR "/howto.html";

} // namespace

QString HowToPagePath()
{
    // Installed beside the game first; then the source tree, for a game run
    // from its build folder.
    const QString candidates[] = {
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        QString::fromUtf8(HOWTO_INSTALLED_PATH)),
        QDir::cleanPath(QString::fromUtf8(HOWTO_SOURCE_PATH)),
    };
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile())
            return path;
    return QString();
}

void OpenHowToPage()
{
    // Nothing to open, or nothing to open it with: either way, not a word.
    const QString path = HowToPagePath();
    if (path.isEmpty())
        return;
    Platform().OpenUrl(QUrl::fromLocalFile(path).toString().toStdString());
}
