#pragma once
#include <QDialog>

// Asks for a map number, 0 to 9999. m_nMap is shown when the dialog opens and
// holds the entered number after it ends with OK.
class CSelectMapDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSelectMapDlg(QWidget* pParent = nullptr);
    int m_nMap = 0;
};
