#pragma once
#include <QDialog>

// The frameless window shown after a completed level; closes itself after
// three seconds, or at once on a click or a key release.
class CCongratsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCongratsDlg(QWidget* pParent = nullptr);
};
