#pragma once
#include "app/dialogs/CLinkStatic.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: picture, name, maker and mail link, and a story panel that
// slides open and shut under "More >>".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    // How far the panel slides, in pixels, and in how many moves each way.
    static constexpr int PANEL_HEIGHT = 160;
    static constexpr int OPEN_MOVES = 160; // 1 pixel each
    static constexpr int CLOSE_MOVES = 80; // 2 pixels each

    bool m_bExpanded = false; // the story panel is shown
    CLinkStatic m_wndMail;    // the mail line
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pMore = nullptr;
    QLabel* m_pStory = nullptr;

    void OnMore();

private:
    void OnInitDialog();
    void MoveBottomEdge(int nPixels);
    void KeepGrownBoxOnScreen(int nGrowth);
};
