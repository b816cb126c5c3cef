// The ways to another map: Select Map, the next map after a completed level,
// Prior Map and Next Map. Each ends in LoadMap, FitWindow, StartSolver.

#include "session/CGameSession.h"

#include "board/CBoard.h"
#include "session/GameTexts.h"
#include "session/SessionInputScope.h"

namespace {

// The search for a loadable map goes one past the highest number Select Map
// accepts, and no further.
constexpr int MAP_SEARCH_LIMIT = SELECT_MAP_MAX + 1;

} // namespace

void CGameSession::LoadFirstFrom(int n, int nStep, int nLimit)
{
    bool bLoaded = m_board.LoadMap(n) != 0;
    while (!bLoaded && (nStep > 0 ? n < nLimit : n > nLimit)) {
        n += nStep;
        bLoaded = m_board.LoadMap(n) != 0;
    }
    if (!bLoaded) {
        // The map that was loaded before stays as it was.
        ShowMessage(MSG_NO_MAP, MSG_CAPTION_ERROR, MSGICON_EXCLAMATION);
        return;
    }
    // A key held down through the change must not walk on the new map.
    m_heldKeys.OnMapChanged();
    FitWindow();
    StartSolver();
}

void CGameSession::ChooseMap(ChooseMode mode)
{
    if (mode == CHOOSE_NEXT_AFTER_COMPLETION) {
        LoadFirstFrom(m_board.m_nMap % MAP_COUNT + 1, +1, MAP_SEARCH_LIMIT); // after the last map comes the first
        return;
    }
    // The number comes back as OnSelectMapAnswered, or nothing changes.
    m_waiting = WAIT_SELECT_MAP;
    Add(CSessionResult::OpenSelectMap(m_board.m_nMap));
}

CSessionResults CGameSession::OnSelectMapAnswered(int nMap)
{
    CInputScope scope(*this);
    if (m_waiting != WAIT_SELECT_MAP)
        return scope.Finish();
    m_waiting = WAIT_NONE;
    // The dialog accepts nothing else; an answer from elsewhere that it would
    // have refused finds no map rather than a map it never offered.
    if (nMap < SELECT_MAP_MIN || nMap > SELECT_MAP_MAX)
        ShowMessage(MSG_NO_MAP, MSG_CAPTION_ERROR, MSGICON_EXCLAMATION);
    else
        LoadFirstFrom(nMap, +1, MAP_SEARCH_LIMIT);
    return scope.Finish();
}

CSessionResults CGameSession::OnSelectMapCancelled()
{
    if (m_waiting == WAIT_SELECT_MAP)
        m_waiting = WAIT_NONE;
    return {};
}

void CGameSession::OnSelectMap()
{
    ChooseMap(CHOOSE_SELECT);
}

void CGameSession::OnPriorMap()
{
    LoadFirstFrom(m_board.m_nMap - 1, -1, 0);
}

// No wrap here: only a completed level leads from the last map to the first.
void CGameSession::OnNextMap()
{
    LoadFirstFrom(m_board.m_nMap + 1, +1, MAP_SEARCH_LIMIT);
}
