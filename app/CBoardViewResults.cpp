// What the view does with the session's answers: boxes and dialogs on the
// desktop, the frame's size and title, the commands' state on the menu and
// the toolbar. A dialog's answer goes back to the session as input.

#include "app/CBoardView.h"

#include "app/CMainFrame.h"
#include "app/HowTo.h"
#include "app/dialogs/CCongratsDlg.h"
#include "app/dialogs/CSelectMapDlg.h"

void CBoardView::ActOn(const CSessionResults& results)
{
    for (const CSessionResult& result : results) {
        switch (result.m_kind) {
        case RESULT_MESSAGE: Platform().MessageBox(this, result.m_strText, result.m_strCaption, result.m_icon); break;
        case RESULT_OPEN_CONGRATS: OnLevelCompleted(); break;
        case RESULT_OPEN_SELECT_MAP: OnSelectMapDialog(result.m_nMap); break;
        case RESULT_FIT_WINDOW: FitWindow(QSize(result.m_nWidth, result.m_nHeight)); break;
        case RESULT_TITLE_CHANGED:
            if (CMainFrame* pFrame = Frame())
                pFrame->setWindowTitle(QString::fromStdString(result.m_strText));
            break;
        case RESULT_COMMANDS_CHANGED:
            if (CMainFrame* pFrame = Frame())
                pFrame->UpdateCommandUI();
            break;
        case RESULT_OPEN_HOWTO: OpenHowToPage(); break;
        }
    }
}

void CBoardView::OnLevelCompleted()
{
    CCongratsDlg dlg(this);
    dlg.exec();
    // The keys come back to the board. A window manager would hand the focus
    // back to the main window by itself; without one it would go nowhere.
    window()->activateWindow();
    ActOn(m_session.OnCongratsClosed());
}

void CBoardView::OnSelectMapDialog(int nMap)
{
    CSelectMapDlg dlg(this);
    dlg.m_nMap = nMap;
    if (dlg.exec() == QDialog::Accepted)
        ActOn(m_session.OnSelectMapAnswered(dlg.m_nMap));
    else
        ActOn(m_session.OnSelectMapCancelled());
}
