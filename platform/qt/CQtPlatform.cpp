#include "platform/qt/CQtPlatform.h"

#include "platform/Thread.h"
#include "platform/qt/SoundPlayer.h"
#include "platform/qt/UiThread.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QWidget>

CQtPlatform::CQtPlatform(QObject* pParent) : QObject(pParent) {}

QWidget* CQtPlatform::OwnerWidget(IWindow* owner)
{
    // The game's windows (the board view, the dialogs) are QWidgets as well.
    return dynamic_cast<QWidget*>(owner);
}

QString CQtPlatform::MessageText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {

std::function<void()> BoxShower(QWidget* pOwnerWidget, const std::string& text, const std::string& caption,
                                MsgIcon icon)
{
    QMessageBox::Icon qicon = QMessageBox::Information;
    if (icon == MSGICON_EXCLAMATION)
        qicon = QMessageBox::Warning;
    else if (icon == MSGICON_ERROR)
        qicon = QMessageBox::Critical;
    const QString qtext = CQtPlatform::MessageText(text);
    const QString qcaption = QString::fromStdString(caption);
    QPointer<QWidget> pOwner = pOwnerWidget;
    return [=] {
        QMessageBox box(qicon, qcaption, qtext, QMessageBox::Ok, pOwner.data());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
}

} // namespace

void CQtPlatform::MessageBox(IWindow* owner, const std::string& text, const std::string& caption, MsgIcon icon)
{
    RunOnUiThread(BoxShower(OwnerWidget(owner), text, caption, icon), true);
}

void CQtPlatform::PostMessageBox(const std::string& text, const std::string& caption, MsgIcon icon)
{
    QueueOnUiThread(BoxShower(nullptr, text, caption, icon));
}

void CQtPlatform::Beep(BeepTone tone)
{
    // Sounded from the calling thread, the solver's included: the sound has a
    // thread of its own, so the beep is heard when the search ends, even while
    // the user-interface thread walks, pauses or waits.
    SoundBeep(tone);
}

void CQtPlatform::SoundBeep(BeepTone tone)
{
    // The tone's sound from the desktop's sound theme, or else the bell.
    PlayBeepSound(tone);
}

void CQtPlatform::Sleep(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

bool CQtPlatform::OpenUrl(const std::string& url)
{
    QUrl qurl(QString::fromStdString(url));
    if (qurl.scheme().isEmpty())
        qurl = QUrl::fromLocalFile(QString::fromStdString(url));
    bool bOpened = false;
    RunOnUiThread([&] { bOpened = QDesktopServices::openUrl(qurl); }, true);
    return bOpened;
}

void CQtPlatform::StartThread(std::function<void()> fn)
{
    StartBelowNormalThread(std::move(fn));
}

void CQtPlatform::CommandStateChanged()
{
    QPointer<CQtPlatform> self = this;
    QueueOnUiThread([self] {
        if (self)
            emit self->CommandsNeedUpdate();
    });
}
