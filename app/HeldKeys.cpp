#include "app/HeldKeys.h"

void CHeldKeys::OnMapChanged()
{
    m_bChanged = true;
    m_freshKeys.clear();
}

bool CHeldKeys::AcceptPress(int nKey, bool bAutoRepeat)
{
    if (!bAutoRepeat) {
        // A press of its own: the key went down after the change.
        if (m_bChanged)
            m_freshKeys.insert(nKey);
        return true;
    }
    return !m_bChanged || m_freshKeys.count(nKey) != 0;
}
