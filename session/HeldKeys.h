#pragma once
// Keeps a key that was held down through a map change from walking on the new
// map. The desktop repeats a held key as presses marked as repeats; after a
// change those repeats are let through only for a key that has been pressed
// afresh since, so the last arrow of a finished level, still held while the
// next map loads, does nothing until it is let go and pressed again.

#include <cstdint>
#include <map>
#include <set>

class CHeldKeys {
public:
    // A new map is on the board: every key still held from before is stale.
    void OnMapChanged();
    // A key release anywhere in the game, with the desktop's time of it in
    // milliseconds (0 when unknown).
    void OnRelease(int nKey, uint64_t nTime);
    // Whether a key press is to be acted on.
    bool AcceptPress(int nKey, bool bAutoRepeat, uint64_t nTime);

private:
    bool m_bChanged = false;                // a map change happened; repeats need a fresh press
    std::set<int> m_freshKeys;              // pressed since the last change
    std::map<int, uint64_t> m_releaseTimes; // the latest release of each key
};
