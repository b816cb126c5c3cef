#pragma once
// The main window: the menu, the toolbar, the accelerator table and the board
// view. It cannot be resized; after every load it takes the size at which
// exactly the view area shows below the menu and the toolbar.

#include "app/CommandTarget.h"

#include <QMainWindow>

#include <vector>

class CBoard;
class CBoardView;
class QAction;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    // pApp: where commands go that neither the view nor the frame handles.
    CMainFrame(CBoard& board, CCmdTarget* pApp);

    // Builds the view, the toolbar, the menu and the keys and runs the view's
    // start-up step. False when the window cannot be built.
    bool OnCreate();

    // The view first, then the frame's own table, then the application.
    bool OnCmdMsg(int nID, CCmdUI* pCmdUI) override;
    // What a menu item, a toolbar button or a key sends. A command whose
    // update rule says disabled is not carried out.
    void ExecuteCommand(int nID);
    // The state of one command as the menu and the toolbar show it.
    CCmdUI QueryCommand(int nID);
    // Asks every command for its enable and check state and shows it on its
    // menu item and toolbar button.
    void UpdateCommandUI();

    // Gives the frame the size at which the view is exactly view pixels,
    // measured from the menu and the toolbar as they are placed now.
    void FitToView(QSize view);
    // FitToView again for the current map, after the toolbar moved or hid.
    void RefitToView();

    void OnAppExit();
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    void OnHelp();
    // Gives the keys back to the board once a menu has closed or the
    // floating toolbar was used (bActivate: make the main window active
    // again, which the toolbar's window took).
    void ReturnKeysToBoard(bool bActivate);

    CBoardView* m_wndView = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    // Every menu item and toolbar button with its command number.
    std::vector<std::pair<QAction*, int>> m_commandActions;

protected:
    QMenu* createPopupMenu() override;
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateMenu();
    void CreateToolBar();
    void CreateAccelerators();
    QAction* AddCommandAction(QAction* pAction, int nID);

    CBoard& m_board;
    CCmdTarget* m_pApp;
    bool m_bRefitQueued = false;
};
