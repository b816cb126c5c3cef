#include "app/CMainFrame.h"

#include "app/Accelerators.h"
#include "app/CBoardView.h"
#include "app/GameArt.h"
#include "app/HowTo.h"
#include "app/StringTable.h"
#include "generated/GameInfo.h"
#include "platform/qt/CQtPlatform.h"
#include "render/WindowGeometry.h"
#include "session/CommandIds.h"
#include "session/MainMenu.h"
#include "session/MainToolBar.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

namespace {

// The main window's own commands: leaving, the toolbar, help.
const CCommandEntry<CMainFrame> FRAME_COMMANDS[] = {
    {ID_APP_EXIT, &CMainFrame::OnAppExit, nullptr},
    {ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolBar, &CMainFrame::OnUpdateViewToolBar},
    // The game's help is its how-to page, whichever help key asked for it.
    {ID_HELP, &CMainFrame::OnHelp, nullptr},
    {ID_CONTEXT_HELP, &CMainFrame::OnHelp, nullptr},
    {ID_HELP_FINDER, &CMainFrame::OnHelp, nullptr},
    {ID_DEFAULT_HELP, &CMainFrame::OnHelp, nullptr},
};

const char* COMMAND_ID_PROPERTY = "commandId";

} // namespace

CMainFrame::CMainFrame(CBoard& board, CCmdTarget* pApp) : m_board(board), m_pApp(pApp)
{
    setObjectName(QStringLiteral("CMainFrame"));
    // A caption with the system menu, a minimize and a close button; no
    // maximize button. FitToView fixes the size, so nobody can resize it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(GAME_NAME));
    // The toolbar snaps into place at once: an animated layout would leave
    // the view in passing sizes while the frame measures its margins.
    setAnimated(false);
}

bool CMainFrame::OnCreate()
{
    m_wndView = new CBoardView(m_board, this);
    setCentralWidget(m_wndView);
    // Keys always reach the view, whatever gave the frame the focus.
    setFocusProxy(m_wndView);

    CreateToolBar();
    CreateMenu();
    CreateAccelerators();
    if (!m_wndView || !m_wndToolBar)
        return false;

    m_wndView->OnStartUp();
    setWindowIcon(LoadAppIcon());

    // A record that the solver files from its thread enables One Step
    // Solution at once; the platform brings the news over as a queued call.
    if (auto* pPlatform = dynamic_cast<CQtPlatform*>(&Platform()))
        connect(pPlatform, &CQtPlatform::CommandsNeedUpdate, this, &CMainFrame::UpdateCommandUI);
    UpdateCommandUI();
    return true;
}

QAction* CMainFrame::AddCommandAction(QAction* pAction, int nID)
{
    pAction->setProperty(COMMAND_ID_PROPERTY, nID);
    connect(pAction, &QAction::triggered, this, [this, nID] { ExecuteCommand(nID); });
    m_commandActions.emplace_back(pAction, nID);
    return pAction;
}

void CMainFrame::CreateMenu()
{
    for (const CMenuPopup& popup : MainMenu()) {
        QMenu* pMenu = menuBar()->addMenu(QString::fromUtf8(popup.pszText));
        for (const CMenuItem& item : popup.items) {
            if (item.nID == 0) {
                pMenu->addSeparator();
                continue;
            }
            // The text keeps its tab: the menu shows what follows it as the
            // key, without making it one.
            AddCommandAction(pMenu->addAction(QString::fromUtf8(item.pszText)), item.nID);
        }
        // Whatever changed since the last update shows when the menu opens.
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    }
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("toolBar128"));
    m_wndToolBar->setWindowTitle(QStringLiteral("Tool Bar"));
    m_wndToolBar->setIconSize(QSize(TOOLBAR_BUTTON_WIDTH, TOOLBAR_BUTTON_HEIGHT));
    m_wndToolBar->setMovable(true); // shows the gripper
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    const std::vector<QImage> images = LoadToolBarImages();
    size_t nImage = 0;
    for (int nID : ToolBarItems()) {
        if (nID == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        // The button's text is its tooltip; How to has neither, so hovering
        // over it shows nothing.
        QAction* pAction = new QAction(m_wndToolBar);
        if (nImage < images.size())
            pAction->setIcon(QIcon(QPixmap::fromImage(images[nImage++])));
        pAction->setText(ToolTipText(nID));
        pAction->setToolTip(ToolTipText(nID));
        m_wndToolBar->addAction(AddCommandAction(pAction, nID));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    // Hidden, floated or docked on another side, the toolbar takes a
    // different share of the frame: refit so that the view stays exact.
    connect(m_wndToolBar, &QToolBar::visibilityChanged, this, &CMainFrame::RefitToView);
    connect(m_wndToolBar, &QToolBar::topLevelChanged, this, &CMainFrame::RefitToView);
    connect(m_wndToolBar, &QToolBar::orientationChanged, this, &CMainFrame::RefitToView);
}

void CMainFrame::CreateAccelerators()
{
    for (const CAccelerator& accel : AcceleratorTable()) {
        auto* pShortcut = new QShortcut(QKeySequence(accel.key), this);
        pShortcut->setProperty(COMMAND_ID_PROPERTY, accel.nID);
        pShortcut->setAutoRepeat(true);
        const int nID = accel.nID;
        connect(pShortcut, &QShortcut::activated, this, [this, nID] { ExecuteCommand(nID); });
    }
}

QMenu* CMainFrame::createPopupMenu()
{
    // No right-click menu over the toolbar; Tool Bar in the Option menu shows
    // and hides it.
    return nullptr;
}

bool CMainFrame::OnCmdMsg(int nID, CCmdUI* pCmdUI)
{
    if (m_wndView && m_wndView->OnCmdMsg(nID, pCmdUI))
        return true;
    if (DispatchCommand<CMainFrame>(*this, FRAME_COMMANDS, nID, pCmdUI))
        return true;
    return m_pApp && m_pApp->OnCmdMsg(nID, pCmdUI);
}

CCmdUI CMainFrame::QueryCommand(int nID)
{
    CCmdUI state(nID);
    OnCmdMsg(nID, &state);
    return state;
}

void CMainFrame::ExecuteCommand(int nID)
{
    // A key can ask for a command that the menu shows greyed; like a greyed
    // item it does nothing.
    if (!QueryCommand(nID).m_bEnabled)
        return;
    OnCmdMsg(nID, nullptr);
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI()
{
    for (auto& [pAction, nID] : m_commandActions) {
        const CCmdUI state = QueryCommand(nID);
        pAction->setEnabled(state.m_bEnabled);
        if (state.m_bCheckSet)
            pAction->setCheckable(true);
        if (pAction->isCheckable())
            pAction->setChecked(state.m_bChecked);
    }
}

void CMainFrame::FitToView(QSize view)
{
    // The margins are whatever the menu bar and the toolbar take where they
    // are now. A second round catches a layout that reflowed at the new size.
    for (int nRound = 0; nRound < 3; ++nRound) {
        // A toolbar that just floated away may still hold its old place
        // until the layout is redone.
        if (QLayout* pLayout = layout()) {
            pLayout->invalidate();
            pLayout->activate();
        }
        const QSize margins = size() - m_wndView->size();
        const QSize wanted = view + margins;
        if (size() == wanted && m_wndView->size() == view)
            break;
        setFixedSize(wanted);
    }
}

void CMainFrame::RefitToView()
{
    // Toolbar signals come in bunches while it is being moved; fit once, when
    // they are over.
    if (m_bRefitQueued)
        return;
    m_bRefitQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bRefitQueued = false;
        const CSize view = ViewPixelSize(m_board);
        FitToView(QSize(view.cx, view.cy));
        UpdateCommandUI();
    });
}

void CMainFrame::OnAppExit()
{
    close();
}

void CMainFrame::OnViewToolBar()
{
    m_wndToolBar->setVisible(m_wndToolBar->isHidden());
}

void CMainFrame::OnUpdateViewToolBar(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    pCmdUI->SetCheck(!m_wndToolBar->isHidden());
}

void CMainFrame::OnHelp()
{
    OpenHowToPage();
}
