#include "app/dialogs/CCongratsDlg.h"

#include "app/dialogs/CDialogUnits.h"
#include "app/dialogs/KeeperPortrait.h"
#include "session/GameTexts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimerEvent>
#include <qdrawutil.h>

namespace {

constexpr int DLG_WIDTH = 145;
constexpr int DLG_HEIGHT = 55;

} // namespace

CCongratsDlg::CCongratsDlg(QWidget* pParent) : QDialog(pParent)
{
    // No title bar, no system menu, no buttons: the window draws its own
    // raised frame (see paintEvent).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFont(DialogFont());
    const CDialogUnits du(font());

    auto* pPicture = new QLabel(this);
    const QPixmap portrait = KeeperPortrait();
    pPicture->setPixmap(portrait);
    pPicture->setGeometry(QRect(du.Rect(2, 3, 49, 50).topLeft(), portrait.size()));

    // What each control really covers: the picture its bitmap, a line its text.
    QRect content = pPicture->geometry();
    auto addText = [&](QRect rc, const char* text) {
        auto* pLabel = new QLabel(QString::fromUtf8(text), this);
        pLabel->setTextFormat(Qt::PlainText);
        const QFontMetrics fm = pLabel->fontMetrics();
        // A glyph's ink may reach a pixel past its advance.
        const int nTextWidth = qMax(fm.horizontalAdvance(pLabel->text()), fm.boundingRect(pLabel->text()).right() + 1);
        rc.setWidth(qMax(rc.width(), nTextWidth)); // a line is never cut short
        pLabel->setGeometry(rc);
        content |= QRect(rc.topLeft(), QSize(nTextWidth, rc.height()));
    };
    addText(du.Rect(58, 3, 76, 10), TEXT_CONGRATS_LINES[0]);
    addText(du.Rect(58, 21, 85, 9), TEXT_CONGRATS_LINES[1]);
    addText(du.Rect(58, 31, 85, 9), TEXT_CONGRATS_LINES[2]);

    // The dialog units put the picture a few pixels from the frame and let
    // the second line run nearly into it. The controls keep their places to
    // one another; the whole group moves in and the window grows until the
    // dialog's normal margin is clear on every side.
    const QMargins margin(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                          style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                          style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                          style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    const QPoint shift(qMax(0, margin.left() - content.left()), qMax(0, margin.top() - content.top()));
    for (QWidget* pChild : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        pChild->move(pChild->pos() + shift);
    content.translate(shift);
    setFixedSize(qMax(du.X(DLG_WIDTH), content.right() + 1 + margin.right()),
                 qMax(du.Y(DLG_HEIGHT), content.bottom() + 1 + margin.bottom()));
}

void CCongratsDlg::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    OnInitDialog();
}

void CCongratsDlg::OnInitDialog()
{
    m_nTicks = 0;
    if (m_nTimer)
        killTimer(m_nTimer);
    // A precise timer: the count of ticks is the behaviour, and a coarse one
    // may fire a little early.
    m_nTimer = startTimer(TICK_MS, Qt::PreciseTimer);
    // Key releases must reach the window, also of a key held down before it opened.
    activateWindow();
    setFocus();
}

void CCongratsDlg::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() != m_nTimer) {
        QDialog::timerEvent(pEvent);
        return;
    }
    if (++m_nTicks >= CLOSING_TICK)
        OnCancel();
}

void CCongratsDlg::OnCancel()
{
    if (m_nTimer) {
        killTimer(m_nTimer);
        m_nTimer = 0;
    }
    QDialog::reject();
}

void CCongratsDlg::reject()
{
    OnCancel();
}

void CCongratsDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QDialog::mouseReleaseEvent(pEvent);
    if (pEvent->button() == Qt::LeftButton)
        OnCancel();
}

void CCongratsDlg::keyReleaseEvent(QKeyEvent* pEvent)
{
    QDialog::keyReleaseEvent(pEvent);
    // A held key repeats as release-and-press pairs marked as repeats: the
    // key is still down, so the window waits for it to be let go.
    if (pEvent->isAutoRepeat())
        return;
    OnCancel();
}

void CCongratsDlg::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    // The dialog frame a window manager would otherwise have drawn.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}
