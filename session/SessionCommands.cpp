// The commands the session answers, with their enable and check rules. The
// menu, the toolbar and the keys of every front end send the same numbers and
// show the same states.

#include "session/CGameSession.h"

#include "board/CBoard.h"
#include "session/CommandIds.h"
#include "session/SessionInputScope.h"

#include <mutex>

namespace {

// One row: the handler and, when the command is not always enabled, the
// update handler that tells its state.
struct CSessionCommand {
    int nID;
    void (CGameSession::*pfnCommand)();
    void (CGameSession::*pfnUpdate)(CCommandState&) const;
};

const CSessionCommand SESSION_COMMANDS[] = {
    {ID_GAME_SELECTMAP, &CGameSession::OnSelectMap, nullptr},
    {ID_EDIT_UNDO, &CGameSession::OnUndo, &CGameSession::OnUpdateUndo},
    {ID_OPTION_PRIORMAP, &CGameSession::OnPriorMap, &CGameSession::OnUpdatePriorMap},
    {ID_OPTION_NEXTMAP, &CGameSession::OnNextMap, &CGameSession::OnUpdateNextMap},
    {ID_OPTION_PROMPT, &CGameSession::OnPrompt, &CGameSession::OnUpdatePrompt},
    {ID_OPTION_ONESTEP, &CGameSession::OnOneStep, &CGameSession::OnUpdateOneStep},
    {ID_HELP_HOWTO, &CGameSession::OnHowTo, nullptr},
};

const CSessionCommand* FindCommand(int nID)
{
    for (const CSessionCommand& command : SESSION_COMMANDS)
        if (command.nID == nID)
            return &command;
    return nullptr;
}

} // namespace

std::span<const int> CGameSession::Commands()
{
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (const CSessionCommand& command : SESSION_COMMANDS)
            list.push_back(command.nID);
        return list;
    }();
    return ids;
}

CCommandState CGameSession::QueryCommand(int nID) const
{
    CCommandState state;
    const CSessionCommand* pCommand = FindCommand(nID);
    if (!pCommand)
        return state;
    state.m_bHandled = true;
    if (pCommand->pfnUpdate)
        (this->*pCommand->pfnUpdate)(state);
    else
        state.m_bEnabled = true;
    return state;
}

std::vector<CCommandState> CGameSession::CommandStates() const
{
    std::vector<CCommandState> states;
    for (const CSessionCommand& command : SESSION_COMMANDS)
        states.push_back(QueryCommand(command.nID));
    return states;
}

CSessionResults CGameSession::ExecuteCommand(int nID)
{
    CInputScope scope(*this);
    const CSessionCommand* pCommand = FindCommand(nID);
    if (pCommand && m_waiting == WAIT_NONE && QueryCommand(nID).m_bEnabled)
        (this->*pCommand->pfnCommand)();
    return scope.Finish();
}

void CGameSession::OnUndo()
{
    // What Undo answers is not looked at.
    m_board.Undo();
    RestartDemonstration();
}

void CGameSession::OnUpdateUndo(CCommandState& state) const
{
    state.m_bEnabled = m_board.CanUndo();
}

void CGameSession::OnUpdatePriorMap(CCommandState& state) const
{
    state.m_bEnabled = m_board.m_nMap > 1;
}

void CGameSession::OnUpdateNextMap(CCommandState& state) const
{
    state.m_bEnabled = m_board.m_nMap < MAP_COUNT;
}

void CGameSession::OnPrompt()
{
    m_board.m_bPromptOff = m_board.m_bPromptOff ? 0 : 1;
}

// Checked while the dead-square guard is on.
void CGameSession::OnUpdatePrompt(CCommandState& state) const
{
    state.m_bEnabled = true;
    state.m_bCheckSet = true;
    state.m_bChecked = m_board.m_bPromptOff == 0;
}

void CGameSession::OnOneStep()
{
    m_board.StepDemo();
}

// The solver thread may file a record at any moment; the flag it clears is
// read under the records lock.
void CGameSession::OnUpdateOneStep(CCommandState& state) const
{
    std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
    state.m_bEnabled = m_board.m_bNoRecord == 0;
}

void CGameSession::OnHowTo()
{
    Add(CSessionResult::OpenHowTo());
}
