#include "app/dialogs/HowTo.h"

#include "app/dialogs/GameSettings.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HowToPagePath()
{
    // Installed beside the game first; then the source tree, for a game run
    // from its build folder. cleanPath works on the text alone, which the
    // source-tree path needs (it climbs out of a header's name).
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
