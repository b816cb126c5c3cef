#include "app/dialogs/CSelectMapDlg.h"

CSelectMapDlg::CSelectMapDlg(QWidget* pParent) : QDialog(pParent) {}
