#include "app/GameArt.h"

#include "board/CBoard.h"
#include "session/MainToolBar.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The picture at path. The pictures are compiled into the program, so this
// cannot fail in a sound build; should one be damaged, a plain grey picture of
// the right size keeps the game playable instead of drawing garbage.
QImage LoadSized(const QString& path, int w, int h)
{
    QImage image(path);
    if (image.isNull() || image.width() != w || image.height() != h) {
        QImage plain(w, h, QImage::Format_ARGB32);
        plain.fill(Qt::gray);
        return plain;
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::vector<uint32_t> LoadTileStrip()
{
    const QImage strip = LoadSized(QStringLiteral(":/res/tiles.xpm"), TILE_STRIP_WIDTH, TILE_STRIP_HEIGHT);
    std::vector<uint32_t> pixels(static_cast<size_t>(TILE_STRIP_WIDTH) * TILE_STRIP_HEIGHT);
    for (int y = 0; y < TILE_STRIP_HEIGHT; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(strip.constScanLine(y));
        std::copy(row, row + TILE_STRIP_WIDTH, pixels.begin() + static_cast<ptrdiff_t>(y) * TILE_STRIP_WIDTH);
    }
    return pixels;
}

std::vector<QImage> LoadToolBarImages()
{
    const int w = TOOLBAR_BUTTON_WIDTH;
    const int h = TOOLBAR_BUTTON_HEIGHT;
    const QImage strip = LoadSized(QStringLiteral(":/res/toolbar.xpm"), w * TOOLBAR_BUTTON_COUNT, h);
    std::vector<QImage> images;
    for (int i = 0; i < TOOLBAR_BUTTON_COUNT; ++i)
        images.push_back(strip.copy(i * w, 0, w, h));
    return images;
}

QIcon LoadAppIcon()
{
    // Each size comes as PNG; the small ones also as XPM, which is only used
    // where no PNG of that size exists.
    QIcon icon;
    QList<int> sizes;
    const QDir dir(QStringLiteral(":/res/icons"));
    for (const QString& suffix : {QStringLiteral("png"), QStringLiteral("xpm")}) {
        for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.") + suffix}, QDir::Files)) {
            const QImage image(file.filePath());
            if (image.isNull() || sizes.contains(image.width()))
                continue;
            sizes.append(image.width());
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}
