#pragma once
// Answers the message boxes a test brings up: a short polling timer finds the
// modal box, notes its icon, caption and text, and closes it. A failed check
// inside the timer would only leave the timer's lambda, so the checks are
// made afterwards on what was noted.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

struct CCaughtBox {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QWidget* pParent;
};

class CModalBoxCatcher {
public:
    CModalBoxCatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_boxes.push_back({pBox->icon(), pBox->windowTitle(), pBox->text(), pBox->parentWidget()});
                pBox->accept();
            }
        });
        m_timer.start();
    }
    std::vector<CCaughtBox> m_boxes;

private:
    QTimer m_timer;
};
