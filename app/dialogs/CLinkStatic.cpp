#include "app/dialogs/CLinkStatic.h"

#include "platform/Platform.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPalette>

CLinkStatic::CLinkStatic(QWidget* pParent) : QLabel(pParent)
{
    m_logFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_font = m_logFont;
    setFont(m_font);

    m_crText = QColor(0, 0, 255);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, m_crText);
    setPalette(pal);
    // Drawn straight onto the dialog: its background shows through.
    setAutoFillBackground(false);

    // Qt always has a pointing hand to show.
    m_hCursor = QCursor(Qt::PointingHandCursor);
    setCursor(*m_hCursor);

    // Moves without a button held must reach the control to start the hover.
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
}

void CLinkStatic::SetUnderline(bool bUnderline)
{
    m_logFont.setUnderline(bUnderline);
    m_font = m_logFont;
    setFont(m_font);
}

void CLinkStatic::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bHover && QWidget::mouseGrabber() == this) {
        // A move inside changes nothing; the one that leaves ends the hover.
        if (!rect().contains(pEvent->position().toPoint())) {
            m_bHover = false;
            SetUnderline(false);
            repaint();
            releaseMouse();
            // The pointer has left, but no widget sees it enter until the next
            // move: show the dialog's own cursor now, not the hand until then.
            unsetCursor();
        }
    } else {
        // First move over the control, or the grab was taken from us meanwhile.
        m_bHover = true;
        SetUnderline(true);
        setCursor(*m_hCursor);
        grabMouse();
        repaint();
    }
    QLabel::mouseMoveEvent(pEvent);
}

void CLinkStatic::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QLabel::mouseReleaseEvent(pEvent);
    if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint()))
        OnClicked();
}

void CLinkStatic::OnClicked()
{
    // The line reads "Email: " and the address; the mail program gets the
    // address alone. Whether one answers is not looked at.
    Platform().OpenUrl("mailto:" + MailAddress(text()).toStdString());
}

QString CLinkStatic::MailAddress(const QString& text)
{
    const QString label = QStringLiteral("Email: ");
    const QString address = text.startsWith(label) ? text.mid(label.size()) : text;
    return address.trimmed();
}
