/*
 * Builds a complete PNG in memory and writes it with one call. Pixels become RGB rows, zlib packs
 * them, and PutChunk frames the header, the packed rows and the end marker in the order the format
 * demands. Each failure returns false with a reason in error.
 */
#include "PngWriter.h"

#include <zlib.h>

#include <cstdio>

namespace ld {

namespace {

void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    // PNG numbers start with the most significant byte: 258 is stored as 0, 0, 1, 2.
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<uint8_t>(v >> s));
}

// One chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the CRC must not cover the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

} // namespace

bool WritePng(const std::string& path, int nWidth, int nHeight, const std::vector<uint32_t>& pixels, std::string& error)
{
    if (nWidth <= 0 || nHeight <= 0 || pixels.size() != static_cast<size_t>(nWidth) * nHeight) {
        error = "no picture to write";
        return false;
    }
    // Rows of RGB bytes, each after the filter byte 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((static_cast<size_t>(nWidth) * 3 + 1) * nHeight);
    for (int y = 0; y < nHeight; ++y) {
        raw.push_back(0);
        for (int x = 0; x < nWidth; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * nWidth + x];
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    // packedSize goes into compress2 as the buffer's capacity and comes back as the bytes used,
    // which is why packed is cut down afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        error = "compression failed";
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(nWidth));
    PutBig32(header, static_cast<uint32_t>(nHeight));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, no filter method, no interlace
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // The file is closed even after a short write, and a failing close counts as an error because
    // buffered bytes may reach the disk only then.
    if (!out || std::fclose(out) != 0 || !written) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

} // namespace ld
