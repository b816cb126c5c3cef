#include "app/CBoardView.h"

#include "app/CMainFrame.h"
#include "board/CBoard.h"
#include "render/WindowGeometry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The game's keys as the session knows them.
int GameKeyOf(int nQtKey)
{
    switch (nQtKey) {
    case Qt::Key_Left: return KEY_LEFT;
    case Qt::Key_Up: return KEY_UP;
    case Qt::Key_Right: return KEY_RIGHT;
    case Qt::Key_Down: return KEY_DOWN;
    default: return KEY_OTHER;
    }
}

} // namespace

CBoardView::CBoardView(CBoard& board, QWidget* pParent) : QWidget(pParent), m_board(board), m_session(board)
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
        m_session.OnKeyUp(GameKeyOf(pKey->key()), pKey->timestamp());
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

CMainFrame* CBoardView::Frame() const
{
    return qobject_cast<CMainFrame*>(window());
}

void CBoardView::OnStartUp()
{
    const CSessionResults results = m_session.OnStartUp(this);
    const CBitmap& bmp = m_board.m_bmpBoard;
    // The picture's pixels are 0xAARRGGBB words, which is what RGB32 holds;
    // the image reads them in place.
    m_image = QImage(reinterpret_cast<const uchar*>(bmp.m_pixels.data()), bmp.m_nWidth, bmp.m_nHeight,
                     bmp.m_nWidth * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
    ActOn(results);
}

void CBoardView::FitWindow()
{
    const CSize view = ViewPixelSize(m_board);
    FitWindow(QSize(view.cx, view.cy));
    if (CMainFrame* pFrame = Frame())
        pFrame->setWindowTitle(QString::fromStdString(WindowTitle(m_board)));
}

void CBoardView::FitWindow(QSize view)
{
    if (CMainFrame* pFrame = Frame())
        pFrame->FitToView(view);
    // A full redraw shows in one go; single moves still show cell by cell.
    m_bBatching = true;
    m_batchRect = QRect();
    m_board.DrawAll();
    m_bBatching = false;
    if (!m_batchRect.isEmpty())
        repaint(m_batchRect);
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

bool CBoardView::OnCmdMsg(int nID, CCmdUI* pCmdUI)
{
    const CCommandState state = m_session.QueryCommand(nID);
    if (!state.m_bHandled)
        return false;
    if (!pCmdUI) {
        ActOn(m_session.ExecuteCommand(nID));
        return true;
    }
    pCmdUI->Enable(state.m_bEnabled);
    if (state.m_bCheckSet)
        pCmdUI->SetCheck(state.m_bChecked);
    return true;
}

void CBoardView::OnKeyDown(int nChar, int, unsigned)
{
    ActOn(m_session.OnKeyDown(GameKeyOf(nChar), m_bKeyAutoRepeat, m_nKeyTime));
}

void CBoardView::OnLButtonUp(unsigned, QPoint point)
{
    ActOn(m_session.OnLButtonUp(point.x(), point.y()));
}

void CBoardView::keyPressEvent(QKeyEvent* pEvent)
{
    m_bKeyAutoRepeat = pEvent->isAutoRepeat();
    m_nKeyTime = pEvent->timestamp();
    OnKeyDown(pEvent->key(), pEvent->count(), pEvent->nativeModifiers());
    QWidget::keyPressEvent(pEvent);
}

void CBoardView::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Only a release over the view is a click on the board. Qt hands the view
    // the release of every press that began on it, even with the pointer
    // long gone elsewhere. On a scaled screen the position has a fraction:
    // the pixel under the pointer belongs to the cell that holds its whole
    // part, so the fraction is dropped, never rounded up into the next cell.
    const QPointF pos = pEvent->position();
    const QPoint point(qFloor(pos.x()), qFloor(pos.y()));
    if (pEvent->button() == Qt::LeftButton && rect().contains(point))
        OnLButtonUp(0, point);
    QWidget::mouseReleaseEvent(pEvent);
}
