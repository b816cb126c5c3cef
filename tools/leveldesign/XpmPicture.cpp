/*
 * Turns the quoted strings of an XPM file into pixels: a header with the sizes, then one string
 * per colour, then one per row. The header and the number of strings are checked first, so that
 * the later steps can index the strings directly. The colour strings fill a palette from code to
 * pixel value, and each row is cut into codes and looked up there.
 */
#include "XpmPicture.h"

#include <fstream>
#include <map>
#include <sstream>

namespace ld {

namespace {

// The C strings of the file, in order, without their quotes.
std::vector<std::string> QuotedStrings(std::istream& in)
{
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        // Takes the first and last quote, so a line yields at most one string; a lone quote gives
        // a == b and is skipped.
        const size_t a = line.find('"');
        const size_t b = line.rfind('"');
        if (a != std::string::npos && b > a)
            out.push_back(line.substr(a + 1, b - a - 1));
    }
    return out;
}

} // namespace

bool ReadXpm(const std::string& path, CXpmPicture& picture, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    const std::vector<std::string> strings = QuotedStrings(in);
    int w = 0, h = 0, colours = 0, per = 0;
    // The count must match exactly: a header of "16 16 4 1" needs 1 + 4 + 16 = 21 strings.
    if (strings.empty() || !(std::istringstream(strings[0]) >> w >> h >> colours >> per) || w <= 0 || h <= 0 ||
        w > 10000 || h > 10000 || colours <= 0 || colours > 100000 || (per != 1 && per != 2) ||
        strings.size() != 1 + static_cast<size_t>(colours) + static_cast<size_t>(h)) {
        error = path + ": not an XPM picture of the game's kind";
        return false;
    }
    std::map<std::string, uint32_t> palette;
    for (int i = 1; i <= colours; ++i) {
        const std::string& s = strings[i];
        const std::string code = s.substr(0, per);
        const size_t c = s.find(" c ", per - 1);
        if (c == std::string::npos) {
            error = path + ": bad colour line " + s;
            return false;
        }
        const std::string value = s.substr(c + 3);
        // None keeps this opaque black, while "#ff8000" becomes 0xffff8000. The digit test comes
        // before stoul, which would throw on text that is no number.
        uint32_t argb = 0xff000000u;
        if (value.size() == 7 && value[0] == '#' &&
            value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            argb |= static_cast<uint32_t>(std::stoul(value.substr(1), nullptr, 16));
        else if (value != "None") {
            error = path + ": colour " + value + " is neither #rrggbb nor None";
            return false;
        }
        palette[code] = argb;
    }
    // From here the caller's picture is overwritten, so a bad row leaves it partly filled; earlier
    // failures leave it untouched.
    picture.nWidth = w;
    picture.nHeight = h;
    picture.pixels.assign(static_cast<size_t>(w) * h, 0xff000000u);
    for (int y = 0; y < h; ++y) {
        const std::string& row = strings[1 + colours + y];
        if (row.size() != static_cast<size_t>(w * per)) {
            error = path + ": row " + std::to_string(y) + " has the wrong length";
            return false;
        }
        for (int x = 0; x < w; ++x) {
            const auto it = palette.find(row.substr(x * per, per));
            if (it == palette.end()) {
                error = path + ": row " + std::to_string(y) + " holds a code without a colour";
                return false;
            }
            picture.pixels[static_cast<size_t>(y) * w + x] = it->second;
        }
    }
    return true;
}

} // namespace ld
