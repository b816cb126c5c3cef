#pragma once
// Memory of one search (its pool, its index): a zero-filled mapping of its
// own, asked of the system when the search begins and handed back whole when
// it ends, so that a search leaves the game's resident size as it found it.
// Pages the search never writes are never made resident, so a small map
// costs little of a pool sized for the largest. A small block that is
// written all over (a small map's index) comes from the heap instead: a
// mapping's system calls and page faults would cost more than the whole
// search of such a map, and the heap keeps no more than that between searches.

#include <cstddef>
#include <cstdint>

class CSearchMemory {
public:
    CSearchMemory() = default;
    CSearchMemory(const CSearchMemory&) = delete;
    CSearchMemory& operator=(const CSearchMemory&) = delete;
    ~CSearchMemory() { Release(); }

    // nBytes of zeros; null when the system has none to give. Any block
    // held before is released first. bResident: memory that is written all
    // over, every page made resident at once.
    uint8_t* Map(size_t nBytes, bool bResident);
    void Release();
    uint8_t* Bytes() const { return m_pBytes; }

private:
    static constexpr size_t SMALL_BYTES = 64 * 1024;

    uint8_t* m_pBytes = nullptr;
    size_t m_nBytes = 0;
    bool m_bHeap = false;
};
