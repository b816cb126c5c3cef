#include "app/dialogs/CAboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent) {}
