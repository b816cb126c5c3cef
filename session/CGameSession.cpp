#include "session/CGameSession.h"

#include "board/CBoard.h"
#include "render/WindowGeometry.h"
#include "session/GameTexts.h"
#include "session/SessionInputScope.h"
#include "solver/SolverThread.h"

namespace {

// Which move result shows which text with which icon. An arrow key only ever
// hears about a dead square: a step against a box or a wall is silent. The
// results not listed here show nothing.
struct CMoveMessage {
    uint8_t nResult;
    bool bForKeys; // a key's step says it too, not only a click
    const char* pszText;
    MsgIcon icon;
};

constexpr CMoveMessage MOVE_MESSAGES[] = {
    {MOVE_DEAD_SQUARE, true, MSG_DEAD_SQUARE, MSGICON_INFORMATION},
    {MOVE_BLOCKED, false, MSG_BLOCKED, MSGICON_EXCLAMATION},
    {MOVE_WALL, false, MSG_WALL, MSGICON_EXCLAMATION},
    {MOVE_OUTSIDE, false, MSG_OUTSIDE, MSGICON_EXCLAMATION},
};

} // namespace

CGameSession::CGameSession(CBoard& board) : m_board(board) {}

CSessionResults CGameSession::OnStartUp(IBoardWindow* pView)
{
    CInputScope scope(*this);
    m_board.InitView(pView);
    m_board.LoadMap(m_board.m_nMap);
    FitWindow();
    StartSolver();
    return scope.Finish();
}

CSessionResults CGameSession::Input(const CSessionInput& input)
{
    switch (input.m_kind) {
    case INPUT_KEY_DOWN: return OnKeyDown(input.m_nKey, input.m_bAutoRepeat, input.m_nTime);
    case INPUT_KEY_UP: return OnKeyUp(input.m_nKey, input.m_nTime);
    case INPUT_CLICK: return OnLButtonUp(input.m_nX, input.m_nY);
    case INPUT_COMMAND: return ExecuteCommand(input.m_nID);
    case INPUT_CONGRATS_CLOSED: return OnCongratsClosed();
    case INPUT_SELECT_MAP_ANSWERED: return OnSelectMapAnswered(input.m_nMap);
    case INPUT_SELECT_MAP_CANCELLED: return OnSelectMapCancelled();
    }
    return {};
}

CSessionResults CGameSession::OnKeyDown(int nKey, bool bAutoRepeat, uint64_t nTime)
{
    CInputScope scope(*this);
    if (m_waiting != WAIT_NONE || !m_heldKeys.AcceptPress(nKey, bAutoRepeat, nTime))
        return scope.Finish();
    int8_t dx = 0;
    int8_t dy = 0;
    switch (nKey) {
    case KEY_LEFT: dx = -1; break;
    case KEY_UP: dy = -1; break;
    case KEY_RIGHT: dx = 1; break;
    case KEY_DOWN: dy = 1; break;
    default: return scope.Finish();
    }
    OnMoveResult(m_board.Step(dx, dy), false);
    return scope.Finish();
}

CSessionResults CGameSession::OnKeyUp(int nKey, uint64_t nTime)
{
    // Seen even while a dialog shows: a key let go there is no longer held.
    m_heldKeys.OnRelease(nKey, nTime);
    return {};
}

CSessionResults CGameSession::OnLButtonUp(int x, int y)
{
    CInputScope scope(*this);
    if (m_waiting == WAIT_NONE)
        OnMoveResult(m_board.ClickAt(x, y), true);
    return scope.Finish();
}

void CGameSession::OnMoveResult(uint8_t nResult, bool bByClick)
{
    switch (nResult) {
    case MOVE_SOLVED:
        // The board has recorded the solution already; the next map comes
        // once the congratulation window has gone.
        m_waiting = WAIT_CONGRATS;
        Add(CSessionResult::OpenCongrats());
        return;
    case MOVE_PUSHED: RestartDemonstration(); return;
    default: break;
    }
    for (const CMoveMessage& message : MOVE_MESSAGES)
        if (message.nResult == nResult && (bByClick || message.bForKeys))
            ShowMessage(message.pszText, MSG_CAPTION_ERROR, message.icon);
}

CSessionResults CGameSession::OnCongratsClosed()
{
    CInputScope scope(*this);
    if (m_waiting == WAIT_CONGRATS) {
        m_waiting = WAIT_NONE;
        ChooseMap(CHOOSE_NEXT_AFTER_COMPLETION);
    }
    return scope.Finish();
}

void CGameSession::RestartDemonstration()
{
    m_board.m_nDemoStep = 0;
}

void CGameSession::Add(CSessionResult result)
{
    if (m_pResults)
        m_pResults->push_back(std::move(result));
}

void CGameSession::ShowMessage(const char* pszText, const char* pszCaption, MsgIcon icon)
{
    Add(CSessionResult::Message(pszText, pszCaption, icon));
}

void CGameSession::FitWindow()
{
    const CSize view = ViewPixelSize(m_board);
    Add(CSessionResult::FitWindow(view.cx, view.cy));
    Add(CSessionResult::TitleChanged(WindowTitle(m_board)));
}

void CGameSession::StartSolver()
{
    StartSolverThread(m_board);
}
