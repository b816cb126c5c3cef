// The sheet's picture files: the game's XPM tile strip read back, faulty XPMs
// refused, and a written PNG that inflates to exactly the pixels given.
#include "CatalogueSheet.h"
#include "PngWriter.h"
#include "XpmPicture.h"

#include "board/CBoard.h"
#include "board/Catalogue.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace ld;

namespace {

// The unnamed ofstream is destroyed at the end of its statement, which flushes and closes the file
// before the path goes back to ReadXpm. A repeated name overwrites the earlier file, so the loop
// over faulty texts can reuse one.
std::string WriteTemp(const std::string& name, const std::string& text)
{
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// Reads the big-endian order PNG uses: bytes 00 00 01 02 give 258. The index is unchecked, so the
// caller must know that four bytes remain from `at`. Widening each byte before its shift keeps a
// high first byte out of the sign bit of int.
uint32_t Big32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

} // namespace

// The strip is a single row of square tiles, so its width alone grows with TILE_COUNT.
TEST(SheetTest, ReadsTheGamesTileStrip)
{
    CXpmPicture tiles;
    std::string error;
    ASSERT_TRUE(ReadXpm(VD_SOURCE_DIR "/res/tiles.xpm", tiles, error)) << error;
    EXPECT_EQ(tiles.nWidth, TILE_COUNT * TILE_SIZE);
    EXPECT_EQ(tiles.nHeight, TILE_SIZE);
    EXPECT_EQ(tiles.pixels.size(), static_cast<size_t>(TILE_COUNT * TILE_SIZE * TILE_SIZE));
}

TEST(SheetTest, XpmReaderTakesTwoCharacterCodesAndRefusesFaults)
{
    CXpmPicture p;
    std::string error;
    // The header reads width 2, height 1, two colours, two characters a pixel; the row "aabb" is
    // therefore two pixels, not four.
    const std::string good = WriteTemp("good.xpm", "/* XPM */\nstatic const char *x[] = {\n\"2 1 2 2\",\n"
                                                   "\"aa c #102030\",\n\"bb c None\",\n\"aabb\"};\n");
    ASSERT_TRUE(ReadXpm(good, p, error)) << error;
    // A hexadecimal colour gains an opaque top byte, and None comes back as opaque black.
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xff102030u, 0xff000000u}));

    const char* bad[] = {
        "\"2 1 1 1\",\n\"a c #000000\",\n\"aa\",\n\"aa\"\n", // more rows than the header says
        "\"2 1 1 1\",\n\"a c #000000\",\n\"ab\"\n",          // a code without a colour
        "\"2 1 1 1\",\n\"a c red\",\n\"aa\"\n",              // a colour by name
        "\"2 1 1 1\",\n\"a c #12345g\",\n\"aa\"\n",          // not a hexadecimal colour
        "\"2 1 2147483647 1\",\n\"a c #000000\",\n\"aa\"\n", // a colour count beyond any file
        "\"2 1 1 1\",\n\"a c #000000\",\n\"aaa\"\n",         // a row too long
        "\"2 1 1 3\",\n\"a c #000000\",\n\"aa\"\n",          // three characters a pixel
        "no strings at all\n",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadXpm(WriteTemp("bad.xpm", text), p, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SheetTest, PngHoldsThePixelsGiven)
{
    // Three pixels by two rows, as 0xAARRGGBB. The third has a zero top byte, to show that alpha
    // doesn't reach the file.
    const std::vector<uint32_t> pixels = {0xff112233u, 0xff445566u, 0x00778899u, 0xffaabbccu, 0xffddeeffu, 0xff000000u};
    const std::string path = testing::TempDir() + "picture.png";
    std::string error;
    ASSERT_TRUE(WritePng(path, 3, 2, pixels, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk; stopping here keeps the slice
    // below in range.
    ASSERT_GT(b.size(), 33u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    // Every chunk's CRC covers its type and data; IDAT inflates to the filtered rows.
    std::vector<uint8_t> raw;
    std::string types;
    // A chunk is length, type, data and CRC, so 12 bytes is the least one can take, with no data.
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t length = Big32(b, at);
        ASSERT_LE(at + 12 + length, b.size());
        types += std::string(b.begin() + at + 4, b.begin() + at + 8) + " ";
        EXPECT_EQ(Big32(b, at + 8 + length), crc32(0, b.data() + at + 4, length + 4));
        if (types.substr(types.size() - 5) == "IDAT ") {
            // Two rows, each one filter byte and three RGB pixels, make 20 bytes. Longer data
            // fails in uncompress; shorter data shows in `size`.
            raw.resize(2 * (1 + 3 * 3));
            uLongf size = raw.size();
            ASSERT_EQ(uncompress(raw.data(), &size, b.data() + at + 8, length), Z_OK);
            EXPECT_EQ(size, raw.size());
        }
        if (types.substr(types.size() - 5) == "IHDR ") {
            EXPECT_EQ(Big32(b, at + 8), 3u);
            EXPECT_EQ(Big32(b, at + 12), 2u);
        }
        at += 12 + length;
    }
    // The exact string also pins the order and a single IDAT, which matters because `raw` is
    // refilled per IDAT.
    EXPECT_EQ(types, "IHDR IDAT IEND ");
    EXPECT_EQ(raw, (std::vector<uint8_t>{0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99,
                                         0, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0,    0,    0}));
    // Six pixels don't fit a 2 by 2 picture, so the count mismatch must be refused.
    EXPECT_FALSE(WritePng(path, 2, 2, pixels, error));
    EXPECT_FALSE(WritePng("/nonexistent/dir/picture.png", 3, 2, pixels, error));
}

TEST(SheetTest, SheetShowsEachMapAsTheBoardDrawsIt)
{
    CXpmPicture tiles;
    std::string error;
    ASSERT_TRUE(ReadXpm(VD_SOURCE_DIR "/res/tiles.xpm", tiles, error)) << error;
    std::vector<std::string> codes(MAP_COUNT);
    // Catalogue maps count from 1 but `codes` from 0; the other entries stay empty.
    codes[0] = std::string(GetCatalogueMap(1), MAP_CELLS);
    const CSheet sheet = DrawCatalogueSheet(codes, tiles.pixels, 1, 2000);
    // One 8 x 8 map of full tiles, its label above it, a gap all round.
    ASSERT_GT(sheet.nWidth, 8 * TILE_SIZE);
    ASSERT_GT(sheet.nHeight, 8 * TILE_SIZE);

    CBoard board;
    board.InitView(nullptr);
    board.SetTileStrip(tiles.pixels.data());
    board.FillLayers(GetCatalogueMap(1));
    board.DrawAll();
    // The map's bottom-right tile is the board's, pixel for pixel.
    const int bx = (board.ViewOffsetX() + 7) * TILE_SIZE, by = (board.ViewOffsetY() + 7) * TILE_SIZE;
    // The 12 is the gap in pixels between the map and the sheet's right and bottom edges, so this
    // is the top-left of tile (7, 7).
    const int sx = sheet.nWidth - 12 - TILE_SIZE, sy = sheet.nHeight - 12 - TILE_SIZE;
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_SIZE; ++x)
            ASSERT_EQ(sheet.pixels[static_cast<size_t>(sy + y) * sheet.nWidth + sx + x],
                      board.m_bmpBoard.Row(by + y)[bx + x])
                << x << "," << y;
}
