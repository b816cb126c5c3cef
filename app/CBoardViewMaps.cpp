// The ways to another map: Select Map, the next map after a completed level,
// Prior Map and Next Map. Each ends in LoadMap, FitWindow, StartSolver.

#include "app/CBoardView.h"

#include "app/Messages.h"
#include "app/dialogs/CSelectMapDlg.h"
#include "board/CBoard.h"

namespace {

// The search for a loadable map goes one past the highest number the Select
// Map dialog accepts, and no further.
constexpr int MAP_SEARCH_LIMIT = CSelectMapDlg::MAX_MAP + 1;

} // namespace

void CBoardView::LoadFirstFrom(int n, int nStep, int nLimit)
{
    bool bLoaded = m_board.LoadMap(n) != 0;
    while (!bLoaded && (nStep > 0 ? n < nLimit : n > nLimit)) {
        n += nStep;
        bLoaded = m_board.LoadMap(n) != 0;
    }
    if (!bLoaded) {
        // The map that was loaded before stays as it was.
        ShowError(MSG_NO_MAP, MSGICON_EXCLAMATION);
        return;
    }
    // A key held down through the change must not walk on the new map.
    m_heldKeys.OnMapChanged();
    FitWindow();
    StartSolver();
}

void CBoardView::ChooseMap(ChooseMode mode)
{
    int n = 0;
    if (mode == CHOOSE_NEXT_AFTER_COMPLETION) {
        n = m_board.m_nMap % MAP_COUNT + 1; // after the last map comes the first
    } else {
        CSelectMapDlg dlg(this);
        dlg.m_nMap = m_board.m_nMap;
        if (dlg.exec() != QDialog::Accepted)
            return;
        n = dlg.m_nMap;
    }
    LoadFirstFrom(n, +1, MAP_SEARCH_LIMIT);
}

void CBoardView::OnPriorMap()
{
    LoadFirstFrom(m_board.m_nMap - 1, -1, 0);
}

// No wrap here: only a completed level leads from the last map to the first.
void CBoardView::OnNextMap()
{
    LoadFirstFrom(m_board.m_nMap + 1, +1, MAP_SEARCH_LIMIT);
}
