#pragma once
// A flat store of fixed-size search keys with an open-addressing index that
// grows, so that the workshop's searches (which may go far beyond the game's
// pool) cost a few bytes per position. The game's own search keeps its fixed
// pool and index in solver/.

#include <cstdint>
#include <cstring>
#include <vector>

namespace ld {

class CKeyTable {
public:
    explicit CKeyTable(int nKeySize) : m_nKeySize(nKeySize) { m_slots.assign(1 << 16, -1); }

    int Size() const { return static_cast<int>(m_keys.size() / m_nKeySize); }
    const uint8_t* Key(int i) const { return &m_keys[static_cast<size_t>(i) * m_nKeySize]; }

    // The index of an equal key, or -1 when there is none.
    int Find(const uint8_t* key) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            const int i = m_slots[s];
            if (i < 0)
                return -1;
            if (std::memcmp(Key(i), key, m_nKeySize) == 0)
                return i;
        }
    }

    // The index of an equal key, or -1 after appending the key.
    int FindOrAdd(const uint8_t* key)
    {
        if (static_cast<size_t>(Size()) * 2 >= m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            const int i = m_slots[s];
            if (i < 0) {
                m_slots[s] = Size();
                m_keys.insert(m_keys.end(), key, key + m_nKeySize);
                return -1;
            }
            if (std::memcmp(Key(i), key, m_nKeySize) == 0)
                return i;
        }
    }

private:
    uint64_t Hash(const uint8_t* key) const
    {
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < m_nKeySize; ++i)
            h = (h ^ key[i]) * 1099511628211ull;
        return h ^ (h >> 29);
    }
    void Grow()
    {
        std::vector<int> slots(m_slots.size() * 2, -1);
        const size_t mask = slots.size() - 1;
        for (int i = 0; i < Size(); ++i) {
            size_t s = Hash(Key(i)) & mask;
            while (slots[s] >= 0)
                s = (s + 1) & mask;
            slots[s] = i;
        }
        m_slots.swap(slots);
    }

    int m_nKeySize;
    std::vector<uint8_t> m_keys;
    std::vector<int> m_slots;
};

// A position's key with box i of key k moved to key byte `moved`: the boxes
// stay in ascending order, and the keeper's region byte follows them.
inline void MovedKey(const uint8_t* k, int nBoxes, int i, uint8_t moved, uint8_t region, uint8_t* out)
{
    int m = 0;
    bool placed = false;
    for (int j = 0; j < nBoxes; ++j) {
        if (j == i)
            continue;
        if (!placed && moved < k[j]) {
            out[m++] = moved;
            placed = true;
        }
        out[m++] = k[j];
    }
    if (!placed)
        out[m++] = moved;
    out[nBoxes] = region;
}

} // namespace ld
