/*
 * Draws a set of maps onto one picture, each under its number. A single board renders the maps in
 * turn, and each is cut out and shrunk into a small picture of its own. The places are then worked
 * out row by row, which gives the size of the sheet, and only after that are the pixels allocated
 * and the numbers and pictures copied in.
 */
#include "CatalogueSheet.h"

#include "board/CBoard.h"

#include <algorithm>

namespace ld {

namespace {

constexpr uint32_t BACKGROUND = 0xff2a2a30u;
constexpr uint32_t LABEL = 0xfff0f0e8u;
constexpr int GAP = 12;        // pixels between maps
constexpr int DIGIT_SCALE = 3; // the 3 x 5 digits drawn this many pixels a dot
// Five dots of 3 pixels and 4 pixels of space make 19.
constexpr int LABEL_HEIGHT = 5 * DIGIT_SCALE + 4;

// The ten digits, 3 dots wide and 5 high, one row per three characters.
const char* const DIGITS[10] = {"####.##.##.####", ".#.##..#..#.###", "###..#####..###", "###..####..####",
                                "#.##.####..#..#", "####..###..####", "####..####.####", "###..#..#..#..#",
                                "####.#####.####", "####.####..####"};

struct CMapPicture {
    int nMap = 0;
    int nWidth = 0, nHeight = 0;
    std::vector<uint32_t> pixels;
};

// Map n drawn by the board and cut to its extent, shrunk by averaging.
CMapPicture DrawMap(CBoard& board, int nMap, const std::string& codes, int nShrink)
{
    board.FillLayers(codes.c_str());
    board.DrawAll();
    // The offsets count tiles; they lead to the map's top left corner within the board's bitmap.
    const int ox = board.ViewOffsetX() * TILE_SIZE, oy = board.ViewOffsetY() * TILE_SIZE;
    const int w = board.m_nCols * TILE_SIZE, h = board.m_nRows * TILE_SIZE;
    CMapPicture m;
    m.nMap = nMap;
    // Rounds down, so pixels left over at the right and bottom are dropped and the averaging below
    // never reads beyond the map.
    m.nWidth = w / nShrink;
    m.nHeight = h / nShrink;
    m.pixels.resize(static_cast<size_t>(m.nWidth) * m.nHeight);
    for (int y = 0; y < m.nHeight; ++y)
        for (int x = 0; x < m.nWidth; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int dy = 0; dy < nShrink; ++dy)
                for (int dx = 0; dx < nShrink; ++dx) {
                    const uint32_t p = board.m_bmpBoard.Row(oy + y * nShrink + dy)[ox + x * nShrink + dx];
                    r += (p >> 16) & 0xff;
                    g += (p >> 8) & 0xff;
                    b += p & 0xff;
                }
            const uint32_t n = static_cast<uint32_t>(nShrink * nShrink);
            // Each channel is averaged by itself, rounding down: reds of 10, 20, 30 and 41 give
            // 101 / 4 = 25. Alpha is set to opaque.
            m.pixels[static_cast<size_t>(y) * m.nWidth + x] = 0xff000000u | (r / n) << 16 | (g / n) << 8 | (b / n);
        }
    return m;
}

// Dot i lies in column i % 3 and row i / 3, so dot 7 is the middle one of the third row.
void DrawNumber(CSheet& sheet, int x, int y, int n)
{
    const std::string text = std::to_string(n);
    for (char c : text) {
        const char* dots = DIGITS[c - '0'];
        for (int i = 0; i < 15; ++i) {
            if (dots[i] != '#')
                continue;
            for (int py = 0; py < DIGIT_SCALE; ++py)
                for (int px = 0; px < DIGIT_SCALE; ++px) {
                    const int sx = x + (i % 3) * DIGIT_SCALE + px, sy = y + (i / 3) * DIGIT_SCALE + py;
                    // A number can be wider than its small map, so dots beyond the right or bottom
                    // edge are cut off.
                    if (sx < sheet.nWidth && sy < sheet.nHeight)
                        sheet.pixels[static_cast<size_t>(sy) * sheet.nWidth + sx] = LABEL;
                }
        }
        // Three dots for the digit and one of space.
        x += 4 * DIGIT_SCALE;
    }
}

} // namespace

CSheet DrawCatalogueSheet(const std::vector<std::string>& codes, const std::vector<uint32_t>& tileStrip, int nShrink,
                          int nMaxWidth)
{
    CBoard board;
    board.InitView(nullptr);
    board.SetTileStrip(tileStrip.data());
    std::vector<CMapPicture> maps;
    // Entries that are not a full grid are skipped, yet the others keep the number of their place
    // in the list.
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].size() == static_cast<size_t>(MAP_CELLS))
            maps.push_back(DrawMap(board, static_cast<int>(i) + 1, codes[i], nShrink));

    // Rows of maps: place left to right, start a new row when the next map does not fit.
    struct CPlace {
        int x, y;
    };
    std::vector<CPlace> places;
    int x = GAP, y = GAP, rowHeight = 0, width = 0;
    for (const CMapPicture& m : maps) {
        // The first map of a row is placed even when it is too wide, which avoids empty rows. With
        // a limit of 100 and maps 40 wide, the second would start at 64 and need 64 + 40 + 12 =
        // 116, so it opens a new row.
        if (x > GAP && x + m.nWidth + GAP > nMaxWidth) {
            x = GAP;
            y += rowHeight + LABEL_HEIGHT + GAP;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += m.nWidth + GAP;
        // x already includes the gap after the map, so the widest row gives the sheet its right
        // margin too.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, m.nHeight);
    }
    CSheet sheet;
    sheet.nWidth = width;
    sheet.nHeight = y + rowHeight + LABEL_HEIGHT + GAP;
    sheet.pixels.assign(static_cast<size_t>(sheet.nWidth) * sheet.nHeight, BACKGROUND);
    // places was filled in the order of maps, so one index serves both.
    for (size_t i = 0; i < maps.size(); ++i) {
        const CMapPicture& m = maps[i];
        const CPlace p = places[i];
        DrawNumber(sheet, p.x, p.y, m.nMap);
        for (int row = 0; row < m.nHeight; ++row)
            std::copy_n(m.pixels.data() + static_cast<size_t>(row) * m.nWidth, m.nWidth,
                        sheet.pixels.data() + static_cast<size_t>(p.y + LABEL_HEIGHT + row) * sheet.nWidth + p.x);
    }
    return sheet;
}

} // namespace ld
