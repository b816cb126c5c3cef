#include "app/dialogs/CCongratsDlg.h"

CCongratsDlg::CCongratsDlg(QWidget* pParent) : QDialog(pParent) {}
