#pragma once
// The memory of one search: one zero-filled mapping of its own, asked of the
// system when the search begins and handed back whole when it ends, so that a
// search leaves the game's resident size as it found it. Pages the search
// never writes are never made resident, so a small map costs little of a
// pool sized for the largest.

#include <cstddef>
#include <cstdint>

class CSearchMemory {
public:
    CSearchMemory() = default;
    CSearchMemory(const CSearchMemory&) = delete;
    CSearchMemory& operator=(const CSearchMemory&) = delete;
    ~CSearchMemory() { Release(); }

    // nBytes of zeros; null when the system has none to give. Any mapping
    // held before is released first.
    uint8_t* Map(size_t nBytes);
    void Release();
    uint8_t* Bytes() const { return m_pBytes; }

private:
    uint8_t* m_pBytes = nullptr;
    size_t m_nBytes = 0;
};
