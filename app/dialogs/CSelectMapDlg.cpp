#include "app/dialogs/CSelectMapDlg.h"

#include "app/dialogs/CDialogUnits.h"
#include "generated/GameInfo.h"
#include "session/GameTexts.h"
#include "session/MapNumberText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DLG_WIDTH = 126;
constexpr int DLG_HEIGHT = 51;

} // namespace

CSelectMapDlg::CSelectMapDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(TEXT_SELECT_MAP_TITLE));
    setFont(DialogFont());
    const CDialogUnits du(font());

    auto* pLabel = new QLabel(QString::fromUtf8(TEXT_SELECT_MAP_LABEL), this);
    pLabel->setGeometry(du.Rect(7, 15, 51, 8));

    m_pEdit = new QLineEdit(this);
    m_pEdit->setGeometry(du.Rect(61, 13, 22, 12));

    m_pOk = new QPushButton(QString::fromUtf8(TEXT_OK), this);
    m_pOk->setGeometry(du.Rect(25, 32, 32, 12));
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &CSelectMapDlg::accept);

    m_pCancel = new QPushButton(QString::fromUtf8(TEXT_CANCEL), this);
    m_pCancel->setGeometry(du.Rect(67, 32, 32, 12));
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(du.X(DLG_WIDTH), du.Y(DLG_HEIGHT));
}

void CSelectMapDlg::showEvent(QShowEvent* pEvent)
{
    // The caller sets m_nMap after construction: the field shows it on opening.
    m_pEdit->setText(QString::number(m_nMap));
    m_pEdit->selectAll();
    m_pEdit->setFocus();
    QDialog::showEvent(pEvent);
}

void CSelectMapDlg::accept()
{
    int nMap = 0;
    // Qt trims every kind of blank the field can hold, the reading the ASCII ones.
    const MapNumberCheck check = ParseMapNumber(m_pEdit->text().trimmed().toStdString(), MIN_MAP, MAX_MAP, nMap);
    if (check != MapNumberCheck::OK) {
        // Refused: say why, then back into the field with the text selected,
        // ready to be typed over. The dialog stays open.
        const std::string text =
            check == MapNumberCheck::NOT_AN_INTEGER ? MSG_NOT_AN_INTEGER : MapNumberRangeText(MIN_MAP, MAX_MAP);
        Platform().MessageBox(this, text, GAME_NAME, MSGICON_EXCLAMATION);
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return;
    }
    m_nMap = nMap;
    QDialog::accept();
}
