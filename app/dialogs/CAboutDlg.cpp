#include "app/dialogs/CAboutDlg.h"

#include "app/GameSettings.h"
#include "app/dialogs/CDialogUnits.h"
#include "app/dialogs/KeeperPortrait.h"
#include "session/GameTexts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The box as laid out in dialog units: 191 x 157, the story panel at the bottom.
constexpr int DLG_WIDTH = 191;
constexpr int DLG_HEIGHT = 157;

QLabel* AddText(QWidget* pParent, QRect rc, const QString& text)
{
    auto* pLabel = new QLabel(text, pParent);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setGeometry(rc);
    return pLabel;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent), m_wndMail(this)
{
    // A title bar without text, the system menu and a close box; no sizing.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A blank rather than nothing: for an empty title Qt would put the
    // application's name in the bar.
    setWindowTitle(QStringLiteral(" "));
    setFont(DialogFont());
    const CDialogUnits du(font());

    // A picture control takes the size of its bitmap.
    auto* pPicture = new QLabel(this);
    const QPixmap portrait = KeeperPortrait();
    pPicture->setPixmap(portrait);
    pPicture->setGeometry(QRect(du.Rect(7, 7, 51, 50).topLeft(), portrait.size()));

    AddText(this, du.Rect(65, 7, 103, 8), QString::fromStdString(AboutNameAndVersion()));
    AddText(this, du.Rect(65, 18, 103, 8), QString::fromUtf8(TEXT_ABOUT_MAKER));
    AddText(this, du.Rect(65, 29, 103, 8), QString::fromUtf8(TEXT_ABOUT_YEAR));

    m_wndMail.setText(QString::fromUtf8(TEXT_ABOUT_MAIL_LABEL) + QString::fromUtf8(SUPPORT_MAIL_ADDRESS));
    m_wndMail.setGeometry(du.Rect(65, 39, 119, 8));

    m_pOk = new QPushButton(QString::fromUtf8(TEXT_OK), this);
    m_pOk->setGeometry(du.Rect(62, 53, 38, 12));
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);

    m_pMore = new QPushButton(QString::fromUtf8(TEXT_ABOUT_MORE), this);
    m_pMore->setGeometry(du.Rect(114, 53, 38, 12));
    connect(m_pMore, &QPushButton::clicked, this, &CAboutDlg::OnMore);

    m_pStory = AddText(this, du.Rect(7, 76, 177, 74), QString::fromUtf8(TEXT_ABOUT_STORY));
    m_pStory->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pStory->setWordWrap(true);
    m_pStory->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pStory->setMargin(2);

    setFixedSize(du.X(DLG_WIDTH), du.Y(DLG_HEIGHT));
    OnInitDialog();
}

void CAboutDlg::OnInitDialog()
{
    // The box opens with the story cut off below the buttons.
    m_bExpanded = false;
    MoveBottomEdge(-PANEL_HEIGHT);
    m_pOk->setFocus();
}

void CAboutDlg::MoveBottomEdge(int nPixels)
{
    // Same left, top and width; only the bottom edge moves. The fixed size
    // keeps the user from dragging it anywhere else.
    setFixedSize(width(), height() + nPixels);
    repaint();
}

void CAboutDlg::OnMore()
{
    // No pause between the moves: the slide runs as fast as the window
    // repaints, and the button stays disabled until it is over.
    m_pMore->setEnabled(false);
    if (m_bExpanded) {
        for (int i = 0; i < CLOSE_MOVES; ++i)
            MoveBottomEdge(-PANEL_HEIGHT / CLOSE_MOVES);
        m_pMore->setText(QString::fromUtf8(TEXT_ABOUT_MORE));
    } else {
        for (int i = 0; i < OPEN_MOVES; ++i)
            MoveBottomEdge(PANEL_HEIGHT / OPEN_MOVES);
        m_pMore->setText(QString::fromUtf8(TEXT_ABOUT_HIDE));
    }
    m_bExpanded = !m_bExpanded;
    m_pMore->setEnabled(true);
    m_pMore->setFocus();
}
