// The Qt answers to the core's platform calls: real message boxes, and the
// calls that another thread makes arriving on the user-interface thread.

#include "GuiHarness.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <atomic>
#include <thread>

namespace {

struct CSeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QWidget* pParent;
};

// Notes the first message box that comes up and presses its OK button.
class CBoxReader {
public:
    CBoxReader()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!pBox)
                return;
            m_boxes.push_back(
                {pBox->windowTitle(), pBox->text(), pBox->icon(), pBox->standardButtons(), pBox->parentWidget()});
            if (QAbstractButton* pOk = pBox->button(QMessageBox::Ok))
                pOk->click();
            else
                pBox->reject();
        });
        m_timer.start();
    }
    std::vector<CSeenBox> m_boxes;

private:
    QTimer m_timer;
};

class CBeepWatchingPlatform : public CQtPlatform {
public:
    std::atomic<int> m_nBeeps{0};
    std::atomic<bool> m_bOffUiThread{false};

protected:
    void SoundBeep(BeepTone) override
    {
        if (QThread::currentThread() != QApplication::instance()->thread())
            m_bOffUiThread = true;
        ++m_nBeeps;
    }
};

class CNotAWidget : public IBoardWindow {
public:
    void ShowRect(int, int, int, int) override {}
};

} // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    // The core's texts break lines with LF or CR LF; the box shows both as
    // line breaks, with the caption, the icon and a single OK button.
    void messageBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownIcon");
        QTest::newRow("information, LF") << "Please do not do like this,\notherwise it can not be moved out!"
                                         << int(MSGICON_INFORMATION)
                                         << "Please do not do like this,\notherwise it can not be moved out!"
                                         << int(QMessageBox::Information);
        QTest::newRow("exclamation, CR LF")
            << "OOPS,that is wall.\r\n\r\ncan not go inside the wall!" << int(MSGICON_EXCLAMATION)
            << "OOPS,that is wall.\n\ncan not go inside the wall!" << int(QMessageBox::Warning);
        QTest::newRow("error") << "can not open \"voskel.sol\"" << int(MSGICON_ERROR) << "can not open \"voskel.sol\""
                               << int(QMessageBox::Critical);
    }
    void messageBoxes()
    {
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(QString, shown);
        QFETCH(int, shownIcon);
        CGameHarness game;
        CQtPlatform platform;
        CBoxReader reader;
        platform.MessageBox(game.m_pView, text.toStdString(), "ERROR", MsgIcon(icon));
        platform.MessageBox(nullptr, text.toStdString(), "Message", MsgIcon(icon));

        QCOMPARE(reader.m_boxes.size(), size_t(2));
        for (const CSeenBox& box : reader.m_boxes) {
            QCOMPARE(box.text, shown);
            QCOMPARE(int(box.icon), shownIcon);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QCOMPARE(reader.m_boxes[0].caption, QStringLiteral("ERROR"));
        QCOMPARE(reader.m_boxes[0].pParent, static_cast<QWidget*>(game.m_pView));
        QCOMPARE(reader.m_boxes[1].caption, QStringLiteral("Message"));
        QCOMPARE(reader.m_boxes[1].pParent, static_cast<QWidget*>(nullptr));
    }

    void ownerIsTheViewWidgetOrNone()
    {
        CGameHarness game;
        CNotAWidget other;
        QCOMPARE(CQtPlatform::OwnerWidget(game.m_pView), static_cast<QWidget*>(game.m_pView));
        QCOMPARE(CQtPlatform::OwnerWidget(&other), static_cast<QWidget*>(nullptr));
        QCOMPARE(CQtPlatform::OwnerWidget(nullptr), static_cast<QWidget*>(nullptr));
    }

    // The solver beeps from its own thread: the sound is made there and then,
    // while the user-interface thread is still busy (here: waiting for the
    // solver), not when it next gets back to its event loop.
    void aBeepSoundsOnTheThreadThatBeeps()
    {
        CBeepWatchingPlatform platform;
        std::thread solver([&] { platform.Beep(BEEP_QUESTION); });
        solver.join();
        QCOMPARE(platform.m_nBeeps.load(), 1);
        QVERIFY(platform.m_bOffUiThread);

        platform.m_bOffUiThread = false;
        platform.Beep(BEEP_OK); // on the user-interface thread: at once
        QCOMPARE(platform.m_nBeeps.load(), 2);
        QVERIFY(!platform.m_bOffUiThread);
    }

    void commandStateChangesArriveOnTheUiThread()
    {
        CQtPlatform platform;
        int nSignals = 0;
        bool bOnUiThread = true;
        QObject::connect(&platform, &CQtPlatform::CommandsNeedUpdate, [&] {
            ++nSignals;
            bOnUiThread = bOnUiThread && QThread::currentThread() == QApplication::instance()->thread();
        });
        std::thread solver([&] { platform.CommandStateChanged(); });
        solver.join();
        platform.CommandStateChanged(); // queued even from here
        QCOMPARE(nSignals, 0);
        QTRY_COMPARE(nSignals, 2);
        QVERIFY(bOnUiThread);
    }

    void aThreadRunsApart()
    {
        CQtPlatform platform;
        std::atomic<bool> bRan{false};
        std::atomic<bool> bOtherThread{false};
        const auto uiThread = std::this_thread::get_id();
        platform.StartThread([&] {
            bOtherThread = std::this_thread::get_id() != uiThread;
            bRan = true;
        });
        QTRY_VERIFY(bRan.load());
        QVERIFY(bOtherThread.load());
    }
};

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
