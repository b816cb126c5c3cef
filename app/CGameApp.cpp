/*
 * Builds the main window and stands last on the command route, after the view and the frame.
 */
#include "app/CGameApp.h"

#include "app/CMainFrame.h"
#include "app/dialogs/CAboutDlg.h"
#include "session/CommandIds.h"

namespace {

const CCommandEntry<CGameApp> APP_COMMANDS[] = {
    {ID_APP_ABOUT, &CGameApp::OnAppAbout, nullptr},
};

} // namespace

CGameApp::CGameApp(CBoard& board) : m_board(board) {}

// Defined here because unique_ptr must see the complete CMainFrame to delete it.
CGameApp::~CGameApp() = default;

bool CGameApp::InitInstance()
{
    auto pFrame = std::make_unique<CMainFrame>(m_board, this);
    // On failure the local pointer destroys the frame and m_pMainWnd stays unset.
    if (!pFrame->OnCreate())
        return false;
    m_pMainWnd = std::move(pFrame);
    m_pMainWnd->show();
    // The frame's focus proxy passes this on to the board view.
    m_pMainWnd->setFocus();
    return true;
}

bool CGameApp::OnCmdMsg(int nID, CCmdUI* pCmdUI)
{
    return DispatchCommand<CGameApp>(*this, APP_COMMANDS, nID, pCmdUI);
}

void CGameApp::OnAppAbout()
{
    CAboutDlg dlg(m_pMainWnd.get());
    dlg.exec();
}
