// The commands the board view answers, with their enable and check rules.

#include "app/CBoardView.h"

#include "app/CommandIds.h"
#include "app/HowTo.h"
#include "board/CBoard.h"

namespace {

const CCommandEntry<CBoardView> VIEW_COMMANDS[] = {
    {ID_GAME_SELECTMAP, &CBoardView::OnSelectMap, nullptr},
    {ID_EDIT_UNDO, &CBoardView::OnUndo, &CBoardView::OnUpdateUndo},
    {ID_OPTION_PRIORMAP, &CBoardView::OnPriorMap, &CBoardView::OnUpdatePriorMap},
    {ID_OPTION_NEXTMAP, &CBoardView::OnNextMap, &CBoardView::OnUpdateNextMap},
    {ID_OPTION_PROMPT, &CBoardView::OnPrompt, &CBoardView::OnUpdatePrompt},
    {ID_OPTION_ONESTEP, &CBoardView::OnOneStep, &CBoardView::OnUpdateOneStep},
    {ID_HELP_HOWTO, &CBoardView::OnHowTo, nullptr},
};

} // namespace

bool CBoardView::OnCmdMsg(int nID, CCmdUI* pCmdUI)
{
    return DispatchCommand<CBoardView>(*this, VIEW_COMMANDS, nID, pCmdUI);
}

void CBoardView::OnSelectMap()
{
    ChooseMap(CHOOSE_SELECT);
}

void CBoardView::OnUndo()
{
    m_board.Undo();
    m_board.m_nDemoStep = 0;
}

void CBoardView::OnUpdateUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_board.CanUndo());
}

void CBoardView::OnUpdatePriorMap(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_board.m_nMap > 1);
}

void CBoardView::OnUpdateNextMap(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_board.m_nMap < MAP_COUNT);
}

void CBoardView::OnPrompt()
{
    m_board.m_bPromptOff = m_board.m_bPromptOff ? 0 : 1;
}

// Checked while the dead-square guard is on.
void CBoardView::OnUpdatePrompt(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    pCmdUI->SetCheck(m_board.m_bPromptOff == 0);
}

void CBoardView::OnOneStep()
{
    m_board.StepDemo();
}

// The solver thread may file a record at any moment; the flag it clears is
// read under the records lock.
void CBoardView::OnUpdateOneStep(CCmdUI* pCmdUI)
{
    std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
    pCmdUI->Enable(m_board.m_bNoRecord == 0);
}

void CBoardView::OnHowTo()
{
    OpenHowToPage();
}
