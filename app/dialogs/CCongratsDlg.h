#pragma once
#include <QDialog>

// The frameless window shown after a completed level; closes itself after
// three seconds, or at once on a click or a key release.
class CCongratsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCongratsDlg(QWidget* pParent = nullptr);

    static constexpr int TICK_MS = 500;
    static constexpr int CLOSING_TICK = 6; // three seconds

    int m_nTimer = 0; // id of the running timer, 0 when stopped
    int m_nTicks = 0;

    void OnCancel();
    void reject() override; // Escape and every other way out come here

protected:
    void showEvent(QShowEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnInitDialog();
};
