#pragma once
// A plain 32-bit pixel picture (0xAARRGGBB, row after row). The Qt view wraps
// the board's offscreen picture in a QImage without copying it.

#include <cstdint>
#include <vector>

struct CBitmap {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint32_t> m_pixels;

    bool IsEmpty() const { return m_pixels.empty(); }
    void Create(int w, int h)
    {
        m_nWidth = w;
        m_nHeight = h;
        m_pixels.assign(static_cast<size_t>(w) * h, 0xff000000u);
    }
    void Clear()
    {
        m_pixels.clear();
        m_pixels.shrink_to_fit();
        m_nWidth = m_nHeight = 0;
    }
    uint32_t* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_nWidth; }
    const uint32_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_nWidth; }
};
