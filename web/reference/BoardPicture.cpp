// vd-board-picture MAP OUT.ppm: the desktop's picture of a map as the game
// first shows it, for the browser tests to hold the page's canvas against:
// the tile strip decoded by Qt as the desktop decodes it, the map loaded and
// drawn by the core, and the view area of the offscreen picture written out
// as a binary PPM.
#include "board/CBoard.h"
#include "render/WindowGeometry.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: vd-board-picture TILES.xpm MAP OUT.ppm\n");
        return 2;
    }
    const QImage strip = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (strip.width() != TILE_STRIP_WIDTH || strip.height() != TILE_STRIP_HEIGHT) {
        std::fprintf(stderr, "%s: not the tile strip\n", argv[1]);
        return 1;
    }
    std::vector<uint32_t> pixels;
    for (int y = 0; y < TILE_STRIP_HEIGHT; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(strip.constScanLine(y));
        pixels.insert(pixels.end(), row, row + TILE_STRIP_WIDTH);
    }
    CBoard board;
    board.SetTileStrip(pixels.data());
    board.InitView(nullptr);
    if (!board.LoadMap(std::atoi(argv[2]))) {
        std::fprintf(stderr, "no map %s\n", argv[2]);
        return 1;
    }
    board.DrawAll();
    const CSize view = ViewPixelSize(board);
    std::FILE* pFile = std::fopen(argv[3], "wb");
    if (!pFile)
        return 1;
    std::fprintf(pFile, "P6\n%d %d\n255\n", view.cx, view.cy);
    for (int y = 0; y < view.cy; ++y)
        for (int x = 0; x < view.cx; ++x) {
            const uint32_t p = board.m_bmpBoard.Row(y)[x];
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, pFile);
        }
    return std::fclose(pFile) == 0 ? 0 : 1;
}
