#pragma once
// Writes 32-bit pixels (0xAARRGGBB, alpha ignored) as an RGB PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace ld {

bool WritePng(const std::string& path, int nWidth, int nHeight, const std::vector<uint32_t>& pixels,
              std::string& error);

} // namespace ld
