#pragma once
#include "platform/Platform.h"
#include "session/SessionTypes.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a map number, 0 to 9999. m_nMap is shown when the dialog opens and
// holds the entered number after it ends with OK. What it refuses, it says in
// a message box of its own, through the platform like every message box.
class CSelectMapDlg : public QDialog, public IWindow {
    Q_OBJECT
public:
    explicit CSelectMapDlg(QWidget* pParent = nullptr);
    int m_nMap = 0;

    static constexpr int MIN_MAP = SELECT_MAP_MIN;
    static constexpr int MAX_MAP = SELECT_MAP_MAX;

    QLineEdit* m_pEdit = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;

    void accept() override;

protected:
    void showEvent(QShowEvent* pEvent) override;
};
