#pragma once
#include <QDialog>

// The About box: picture, name, maker and mail link, and a story panel that
// slides open and shut under "More >>".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
