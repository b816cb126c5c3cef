#pragma once
// The child window that shows the board. It turns the paint, key and mouse
// events and the commands it receives into input for the game session, and
// acts on what the session answers: a message box, a dialog, a fitted window,
// a new title. The rules are the session's. The board draws straight into
// the view: ShowRect brings a freshly drawn rectangle of the offscreen
// picture to the screen at once.

#include "app/CommandTarget.h"
#include "platform/Platform.h"
#include "session/CGameSession.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>

class CBoard;
class CMainFrame;
class QPainter;

class CBoardView : public QWidget, public IBoardWindow, public CCmdTarget {
    Q_OBJECT
public:
    CBoardView(CBoard& board, QWidget* pParent);

    // ---- IBoardWindow
    void ShowRect(int x, int y, int w, int h) override;

    // ---- Commands. The view's commands and their update handlers (OnUndo,
    // OnUpdateUndo, OnPriorMap, ...) are the session's, in its one command
    // table (session/SessionCommands.cpp): OnCmdMsg hands it every command
    // it knows, carries out what it answers, and passes the others on to the
    // frame.
    bool OnCmdMsg(int nID, CCmdUI* pCmdUI) override;

    // ---- Window
    // Run once by the frame: remember this view, load map 1, fit, solve.
    void OnStartUp();
    // Sizes the frame so that exactly the view area of the loaded map shows,
    // sets the title and draws the whole board.
    void FitWindow();
    // The key and the click as the session's input; what it answers is acted on.
    void OnKeyDown(int nChar, int nRepCnt, unsigned nFlags);
    void OnLButtonUp(unsigned nFlags, QPoint point);

    CBoard& m_board;
    CGameSession m_session;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    CMainFrame* Frame() const;
    // What the session answered, carried out in order (CBoardViewResults.cpp).
    void ActOn(const CSessionResults& results);
    void FitWindow(QSize view);
    void OnLevelCompleted();
    void OnSelectMapDialog(int nMap);

    QImage m_image;                 // the board's offscreen picture, not copied
    QPainter* m_pPainter = nullptr; // set while paintEvent runs
    bool m_bBatching = false;       // FitWindow collects the rectangles of DrawAll
    QRect m_batchRect;
    // The key press being handled, for OnKeyDown, which has no room for them.
    bool m_bKeyAutoRepeat = false;
    uint64_t m_nKeyTime = 0;
};
