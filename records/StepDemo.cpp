#include "board/CBoard.h"
#include "session/GameTexts.h"

#include <vector>

// One Step Solution: every use carries out one entry of the demonstration list,
// built at the first use from the current map's record. The keeper first walks
// to where the push starts, the way a click walks, and then pushes with the
// ordinary Step, so each push is drawn, enters the history and can be undone.
//
// m_nDemoStep is the index of the entry the next use carries out; 0 means no
// demonstration is under way. Loading a map, Undo and a push of the player's
// own set it back to 0, and the next use starts over.

void CBoard::StepDemo()
{
    // An index the list cannot hold (nothing should produce one) starts over,
    // so no path below reads past the end of the list.
    if (m_nDemoStep < 0 || static_cast<size_t>(m_nDemoStep) >= m_demoList.size())
        m_nDemoStep = 0;

    if (m_nDemoStep == 0) {
        m_demoList.clear();
        m_demoList.shrink_to_fit(); // a long record's list goes with its demonstration

        // The command is only offered while the map has a record; without one
        // there is nothing to show, and the player's pushes stay as they are.
        // The entries go straight into the list: one copy of the record.
        if (!CopyCurrentRecordEntries(m_demoList))
            return;

        // Put every box back where the map started it. The entry put first
        // moves nothing: this use only shows the start position, and the
        // recorded pushes come one per use after it.
        if (CanUndo()) {
            while (CanUndo() && Undo()) {
            }
            const auto kx = static_cast<int8_t>(m_nKeeperX);
            const auto ky = static_cast<int8_t>(m_nKeeperY);
            m_demoList.insert(m_demoList.begin(), CPushEntry{kx, ky, kx, ky});
        }

        // Only a damaged file holds a record without pushes: the demonstration
        // of nothing is over at once.
        if (m_demoList.empty()) {
            Platform().MessageBox(m_pView, MSG_DEMO_FINISHED, MSG_CAPTION_MESSAGE, MSGICON_INFORMATION);
            return;
        }
    }

    const CPushEntry e = m_demoList[static_cast<size_t>(m_nDemoStep)];

    if (m_nKeeperX != e.x0 || m_nKeeperY != e.y0) {
        // FindRoute refuses a start off the map; without a route the keeper
        // stays where it is.
        m_pWalkPath = FindRoute(e.x0, e.y0);
        if (m_pWalkPath)
            WalkRoute();
    }
    Platform().Sleep(STEP_PAUSE_MS);

    // The direction is taken in full ints: in bytes, a damaged entry such as
    // (-128, 0) to (127, 0) would wrap round into a unit step. What Step
    // answers is not looked at: a refused push is skipped without a word, and
    // a completed level neither congratulates nor changes the map here.
    const int dx = e.x1 - e.x0;
    const int dy = e.y1 - e.y0;
    if (IsUnitStep(dx, dy))
        Step(static_cast<int8_t>(dx), static_cast<int8_t>(dy));
    Platform().Sleep(STEP_PAUSE_MS);

    ++m_nDemoStep;
    if (static_cast<size_t>(m_nDemoStep) == m_demoList.size()) {
        m_demoList.clear();
        m_demoList.shrink_to_fit();
        m_nDemoStep = 0;
        Platform().MessageBox(m_pView, MSG_DEMO_FINISHED, MSG_CAPTION_MESSAGE, MSGICON_INFORMATION);
    }
}
