#pragma once
// A whole game window for a test: a board without a solution file, the
// application, its main frame and view, on Qt's offscreen platform. The
// platform records messages, pauses, threads and links instead of showing,
// sleeping, starting or opening them; everything else is the real Qt
// platform, so a command-state change still travels as a queued call.

#include "app/CBoardView.h"
#include "app/CGameApp.h"
#include "app/CMainFrame.h"
#include "app/GameArt.h"
#include "board/CBoard.h"
#include "fakes/MapCodes.h"
#include "fakes/RecordingPlatform.h"
#include "platform/qt/CQtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The real Qt platform, so that a command-state change still travels as a
// queued call, with messages, beeps, pauses, threads and links recorded.
using CGuiPlatform = CRecordingPlatform<CQtPlatform>;

// Deals with the modal dialogs a command opens: a short polling timer finds
// the active modal widget and hands it to the handler, which closes it. A
// dialog without a handler is rejected. Checks belong after the command has
// returned, on what was noted here: a failed check inside the timer would
// only leave the lambda.
class CModalWatcher {
public:
    using Handler = std::function<void(QDialog*)>;
    explicit CModalWatcher(Handler handler = {}) : m_handler(std::move(handler))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDlg || !pDlg->isVisible())
                return;
            m_seen.push_back(QString::fromUtf8(pDlg->metaObject()->className()));
            if (m_handler)
                m_handler(pDlg);
            if (pDlg->isVisible())
                pDlg->reject();
        });
        m_timer.start();
    }
    QStringList m_seen;

private:
    Handler m_handler;
    QTimer m_timer;
};

// The window on a platform of the test's choice: by default the recording one,
// whose threads wait for the test.
template <class TPlatform = CGuiPlatform> class CGameHarnessOn {
public:
    CGameHarnessOn() : m_board(nullptr), m_app(m_board)
    {
        SetPlatform(&m_platform);
        m_board.SetTileStrip(LoadTileStrip().data());
        if (!m_app.InitInstance())
            qFatal("the main window could not be built");
        m_pFrame = m_app.m_pMainWnd.get();
        m_pView = m_pFrame->m_wndView;
        m_pFrame->activateWindow();
        if (!QTest::qWaitForWindowActive(m_pFrame))
            qWarning("the main window did not become active");
    }
    ~CGameHarnessOn()
    {
        m_app.m_pMainWnd.reset();
        // A search still running calls the platform when it ends: stop it and
        // wait for it before the platform goes, as the game's own ending does.
        m_board.m_nSolverCommand.store(SOLVER_CMD_STOP);
        m_board.CloseSolver();
        SetPlatform(nullptr);
    }

    // A hand-made map, loaded the way LoadMap loads a catalogue map, under the
    // given map number, then fitted and drawn like any load.
    void LoadRows(const std::vector<std::string>& rows, int nMap)
    {
        const std::string codes = MapCodes(rows);
        m_board.SetUpMap(codes.c_str());
        {
            std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
            m_board.m_nMap = nMap;
        }
        m_pView->FitWindow();
        m_pFrame->UpdateCommandUI();
    }

    void LoadCatalogueMap(int nMap)
    {
        m_board.LoadMap(nMap);
        m_pView->FitWindow();
        m_pFrame->UpdateCommandUI();
    }

    // The menu item and the toolbar button (if any) of a command.
    QAction* MenuAction(int nID) const { return FindAction(m_pFrame->menuBar()->actions(), nID, true); }
    QAction* ToolAction(int nID) const { return FindAction(m_pFrame->m_wndToolBar->actions(), nID, false); }

    // The pixel centre of map cell (x, y) in the view.
    QPoint CellCentre(int x, int y) const
    {
        return QPoint((x + m_board.ViewOffsetX()) * TILE_SIZE + TILE_SIZE / 2,
                      (y + m_board.ViewOffsetY()) * TILE_SIZE + TILE_SIZE / 2);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_pView, key, modifiers);
    }
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_pView, button, Qt::NoModifier, point);
    }

    TPlatform m_platform;
    CBoard m_board;
    CGameApp m_app;
    CMainFrame* m_pFrame = nullptr;
    CBoardView* m_pView = nullptr;

private:
    static QAction* FindAction(const QList<QAction*>& actions, int nID, bool bDescend)
    {
        for (QAction* pAction : actions) {
            if (bDescend && pAction->menu())
                if (QAction* pFound = FindAction(pAction->menu()->actions(), nID, false))
                    return pFound;
            if (pAction->property("commandId").toInt() == nID)
                return pAction;
        }
        return nullptr;
    }
};

using CGameHarness = CGameHarnessOn<>;
