#pragma once
// The application object: makes the main window and answers the commands
// that reach it past the view and the frame (About).

#include "app/CommandTarget.h"

#include <memory>

class CBoard;
class CMainFrame;

class CGameApp : public CCmdTarget {
public:
    explicit CGameApp(CBoard& board);
    virtual ~CGameApp();

    // Builds and shows the main window; false when it could not be built.
    virtual bool InitInstance();

    bool OnCmdMsg(int nID, CCmdUI* pCmdUI) override;
    void OnAppAbout();

    CBoard& m_board;
    std::unique_ptr<CMainFrame> m_pMainWnd;
};
