#pragma once
// The child window that shows the board. It receives the paint, key and mouse
// events and every command first, and calls the board's operations. The
// board draws straight into it: ShowRect brings a freshly drawn rectangle of
// the offscreen picture to the screen at once.

#include "app/CommandTarget.h"
#include "app/HeldKeys.h"
#include "platform/Platform.h"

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

    // ---- Commands (CBoardViewCommands.cpp)
    bool OnCmdMsg(int nID, CCmdUI* pCmdUI) override;
    void OnSelectMap();
    void OnUndo();
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnPriorMap();
    void OnUpdatePriorMap(CCmdUI* pCmdUI);
    void OnNextMap();
    void OnUpdateNextMap(CCmdUI* pCmdUI);
    void OnPrompt();
    void OnUpdatePrompt(CCmdUI* pCmdUI);
    void OnOneStep();
    void OnUpdateOneStep(CCmdUI* pCmdUI);
    void OnHowTo();

    // ---- Map flows (CBoardViewMaps.cpp)
    enum ChooseMode { CHOOSE_SELECT, CHOOSE_NEXT_AFTER_COMPLETION };
    void ChooseMap(ChooseMode mode);

    // ---- Window
    // Run once by the frame: remember this view, load map 1, fit, solve.
    void OnStartUp();
    // Sizes the frame so that exactly the view area shows, sets the title and
    // draws the whole board.
    void FitWindow();
    void StartSolver();
    void OnKeyDown(int nChar, int nRepCnt, unsigned nFlags);
    void OnLButtonUp(unsigned nFlags, QPoint point);

    CBoard& m_board;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    CMainFrame* Frame() const;
    // Loads n, then n + nStep and so on while the board refuses and n has not
    // passed nLimit; fits and starts a solver when one loads, or says that no
    // map was found. Every map change ends here.
    void LoadFirstFrom(int n, int nStep, int nLimit);
    void ShowError(const char* pszText, MsgIcon icon);
    void OnLevelCompleted();

    QImage m_image;                 // the board's offscreen picture, not copied
    QPainter* m_pPainter = nullptr; // set while paintEvent runs
    bool m_bBatching = false;       // FitWindow collects the rectangles of DrawAll
    QRect m_batchRect;
    CHeldKeys m_heldKeys; // repeats of a key held through a map change are dropped
};
