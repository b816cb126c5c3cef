// Flat store of fixed-size search keys with an open-addressing index, so a
// search of millions of positions costs a few bytes per position.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace ld {

class StateTable {
public:
    explicit StateTable(int keySize) : m_keySize(keySize) { m_slots.assign(1 << 16, -1); }

    int Size() const { return (int)(m_keys.size() / m_keySize); }
    const uint8_t* Key(int i) const { return &m_keys[(size_t)i * m_keySize]; }

    // Returns the index of an equal key, or -1 after appending the key.
    int FindOrAdd(const uint8_t* key) {
        if ((size_t)Size() * 2 >= m_slots.size()) Grow();
        size_t mask = m_slots.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            int i = m_slots[s];
            if (i < 0) {
                m_slots[s] = Size();
                m_keys.insert(m_keys.end(), key, key + m_keySize);
                return -1;
            }
            if (std::memcmp(Key(i), key, m_keySize) == 0) return i;
        }
    }

private:
    uint64_t Hash(const uint8_t* key) const {
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < m_keySize; ++i) h = (h ^ key[i]) * 1099511628211ull;
        return h ^ (h >> 29);
    }
    void Grow() {
        std::vector<int> slots(m_slots.size() * 2, -1);
        size_t mask = slots.size() - 1;
        for (int i = 0; i < Size(); ++i) {
            size_t s = Hash(Key(i)) & mask;
            while (slots[s] >= 0) s = (s + 1) & mask;
            slots[s] = i;
        }
        m_slots.swap(slots);
    }

    int m_keySize;
    std::vector<uint8_t> m_keys;
    std::vector<int> m_slots;
};

}  // namespace ld
