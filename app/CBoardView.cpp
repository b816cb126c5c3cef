#include "app/CBoardView.h"

#include "app/CMainFrame.h"
#include "app/Messages.h"
#include "app/PointerPixel.h"
#include "app/dialogs/CCongratsDlg.h"
#include "board/CBoard.h"
#include "render/WindowGeometry.h"
#include "solver/SolverThread.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CBoardView::CBoardView(CBoard& board, QWidget* pParent) : QWidget(pParent), m_board(board)
{
    setObjectName(QStringLiteral("boardView"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // Outside the view area (there is none once the frame is fitted) the
    // window colour shows.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Key releases go to whichever window has the focus (the congratulation
    // window, while it shows); the held-key guard needs to see them all.
    if (QCoreApplication* pApp = QCoreApplication::instance())
        pApp->installEventFilter(this);
}

bool CBoardView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyRelease) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        m_heldKeys.OnRelease(pKey->key(), pKey->timestamp());
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

CMainFrame* CBoardView::Frame() const
{
    return qobject_cast<CMainFrame*>(window());
}

void CBoardView::OnStartUp()
{
    m_board.InitView(this);
    const CBitmap& bmp = m_board.m_bmpBoard;
    // The picture's pixels are 0xAARRGGBB words, which is what RGB32 holds;
    // the image reads them in place.
    m_image = QImage(reinterpret_cast<const uchar*>(bmp.m_pixels.data()), bmp.m_nWidth, bmp.m_nHeight,
                     bmp.m_nWidth * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
    m_board.LoadMap(m_board.m_nMap);
    FitWindow();
    StartSolver();
}

void CBoardView::FitWindow()
{
    const CSize view = ViewPixelSize(m_board);
    if (CMainFrame* pFrame = Frame()) {
        pFrame->FitToView(QSize(view.cx, view.cy));
        pFrame->setWindowTitle(QString::fromStdString(WindowTitle(m_board)));
    }
    // A full redraw shows in one go; single moves still show cell by cell.
    m_bBatching = true;
    m_batchRect = QRect();
    m_board.DrawAll();
    m_bBatching = false;
    if (!m_batchRect.isEmpty())
        repaint(m_batchRect);
}

void CBoardView::StartSolver()
{
    StartSolverThread(m_board);
}

void CBoardView::ShowRect(int x, int y, int w, int h)
{
    const QRect rect(x, y, w, h);
    if (m_pPainter) {
        m_pPainter->drawImage(rect.topLeft(), m_image, rect);
        return;
    }
    if (m_bBatching) {
        m_batchRect |= rect;
        return;
    }
    // At once, not at the next repaint: a walk that pauses between its steps
    // must show every step while it holds the event loop.
    repaint(rect);
}

void CBoardView::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    m_pPainter = &painter;
    m_board.Paint();
    m_pPainter = nullptr;
}

void CBoardView::ShowError(const char* pszText, MsgIcon icon)
{
    Platform().MessageBox(this, pszText, MSG_CAPTION_ERROR, icon);
}

void CBoardView::OnLevelCompleted()
{
    CCongratsDlg dlg(this);
    dlg.exec();
    // The keys come back to the board. A window manager would hand the focus
    // back to the main window by itself; without one it would go nowhere.
    window()->activateWindow();
    ChooseMap(CHOOSE_NEXT_AFTER_COMPLETION);
}

void CBoardView::OnKeyDown(int nChar, int, unsigned)
{
    int8_t dx = 0;
    int8_t dy = 0;
    switch (nChar) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return;
    }
    switch (m_board.Step(dx, dy)) {
    case MOVE_DEAD_SQUARE: ShowError(MSG_DEAD_SQUARE, MSGICON_INFORMATION); break;
    case MOVE_SOLVED: OnLevelCompleted(); break;
    case MOVE_PUSHED: m_board.m_nDemoStep = 0; break;
    default: break; // a plain step, or a step against something: silent
    }
}

void CBoardView::OnLButtonUp(unsigned, QPoint point)
{
    switch (m_board.ClickAt(point.x(), point.y())) {
    case MOVE_DEAD_SQUARE: ShowError(MSG_DEAD_SQUARE, MSGICON_INFORMATION); break;
    case MOVE_BLOCKED: ShowError(MSG_BLOCKED, MSGICON_EXCLAMATION); break;
    case MOVE_WALL: ShowError(MSG_WALL, MSGICON_EXCLAMATION); break;
    case MOVE_OUTSIDE: ShowError(MSG_OUTSIDE, MSGICON_EXCLAMATION); break;
    case MOVE_SOLVED: OnLevelCompleted(); break;
    case MOVE_PUSHED: m_board.m_nDemoStep = 0; break;
    default: break; // on the keeper, or walked
    }
}

void CBoardView::keyPressEvent(QKeyEvent* pEvent)
{
    if (!m_heldKeys.AcceptPress(pEvent->key(), pEvent->isAutoRepeat(), pEvent->timestamp())) {
        QWidget::keyPressEvent(pEvent);
        return;
    }
    OnKeyDown(pEvent->key(), pEvent->count(), pEvent->nativeModifiers());
    if (CMainFrame* pFrame = Frame())
        pFrame->UpdateCommandUI();
    QWidget::keyPressEvent(pEvent);
}

void CBoardView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Only a release over the view is a click on the board. Qt hands the view
    // the release of every press that began on it, even with the pointer
    // long gone elsewhere.
    const QPoint point = PointerPixel(*pEvent, *this);
    if (pEvent->button() == Qt::LeftButton && rect().contains(point)) {
        OnLButtonUp(0, point);
        if (CMainFrame* pFrame = Frame())
            pFrame->UpdateCommandUI();
    }
    QWidget::mouseReleaseEvent(pEvent);
}
