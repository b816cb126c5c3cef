#include "session/HeldKeys.h"

void CHeldKeys::OnMapChanged()
{
    m_bChanged = true;
    m_freshKeys.clear();
}

void CHeldKeys::OnRelease(int nKey, uint64_t nTime)
{
    m_releaseTimes[nKey] = nTime;
}

bool CHeldKeys::AcceptPress(int nKey, bool bAutoRepeat, uint64_t nTime)
{
    // X repeats a held key as a release and a press of the same moment. Qt
    // marks the pair as a repeat only when the press is already waiting as
    // the release is read; when it comes a moment later, the same time tells.
    const auto it = m_releaseTimes.find(nKey);
    const bool bRepeat = bAutoRepeat || (nTime != 0 && it != m_releaseTimes.end() && it->second == nTime);
    if (!bRepeat) {
        // A press of its own: the key went down after the change.
        if (m_bChanged)
            m_freshKeys.insert(nKey);
        return true;
    }
    return !m_bChanged || m_freshKeys.count(nKey) != 0;
}
