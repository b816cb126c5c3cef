#pragma once
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>

#include <optional>

// A line of text that works as a mail link: blue, in the desktop's default
// GUI font, underlined with a hand cursor while the pointer is over it. A
// click opens "mailto:" followed by the address the line shows after its
// "Email: " label.
//
// The control grabs the mouse when the pointer enters it: holding the grab is
// what lets it see the move that leaves it, and drop the underline then.
class CLinkStatic : public QLabel {
    Q_OBJECT
public:
    explicit CLinkStatic(QWidget* pParent = nullptr);

    QColor m_crText;                  // pure blue
    QFont m_logFont;                  // the default GUI font; only its underline changes
    QFont m_font;                     // made from m_logFont, the font the text is drawn in
    std::optional<QCursor> m_hCursor; // the hand cursor, where the desktop has one
    bool m_bHover = false;            // pointer over the control, grab held

    void OnClicked();
    // The address in the line's text: what follows "Email: ", or the whole
    // text when it has no such label.
    static QString MailAddress(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    void SetUnderline(bool bUnderline);
};
