#include "app/dialogs/CCongratsDlg.h"
#include "app/dialogs/CDialogUnits.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QStyle>
#include <QTest>
#include <QTimer>

class CongratsDlgTest : public QObject {
    Q_OBJECT
private:
    // How a row of closesAtOnceAndStopsTheTimer closes the window.
    enum CloseBy { CLOSE_BY_KEY_RELEASE, CLOSE_BY_CLICK, CLOSE_BY_ESCAPE };

    static void Tick(CCongratsDlg& dlg)
    {
        QTimerEvent tick(dlg.m_nTimer);
        QCoreApplication::sendEvent(&dlg, &tick);
    }

private slots:
    void aFramelessWindowWithThePictureAndItsThreeLines()
    {
        CCongratsDlg dlg;
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dlg.isModal());
        QStringList texts;
        bool bPicture = false;
        for (const QLabel* pLabel : dlg.findChildren<QLabel*>()) {
            texts << pLabel->text();
            bPicture |= !pLabel->pixmap().isNull();
        }
        QVERIFY(bPicture);
        for (const char* line : {"CONGRATULATIONS !", "More challenge is coming ...", "Are you ready?"})
            QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
    }

    // The picture and every line stand clear of the frame by the dialog's
    // normal margin, with the places the dialog units give them to one
    // another, in a window no smaller than its 145 x 55 units.
    void itsContentKeepsTheDialogMargin()
    {
        CCongratsDlg dlg;
        const CDialogUnits du(dlg.font());
        QStyle* pStyle = dlg.style();
        const QRect inner =
            dlg.rect().marginsRemoved(QMargins(pStyle->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dlg),
                                               pStyle->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, &dlg),
                                               pStyle->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dlg),
                                               pStyle->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, &dlg)));
        QVERIFY(dlg.width() >= du.X(145));
        QVERIFY(dlg.height() >= du.Y(55));

        const QLabel* pPicture = nullptr;
        QMap<QString, const QLabel*> lines;
        for (const QLabel* pLabel : dlg.findChildren<QLabel*>()) {
            if (!pLabel->pixmap().isNull())
                pPicture = pLabel;
            else
                lines[pLabel->text()] = pLabel;
        }
        QVERIFY(pPicture);
        QVERIFY2(inner.contains(pPicture->geometry()), "the picture reaches into the margin");
        for (const QLabel* pLine : lines) {
            const QFontMetrics fm = pLine->fontMetrics();
            // The ink of the text, drawn from the line's left edge and centred
            // in its height.
            QRect ink = fm.boundingRect(pLine->text());
            ink.translate(pLine->x(), pLine->y() + (pLine->height() - fm.height()) / 2 + fm.ascent());
            QVERIFY2(inner.contains(ink), qPrintable(pLine->text() + " reaches into the margin"));
            QVERIFY2(fm.horizontalAdvance(pLine->text()) <= pLine->width(), qPrintable(pLine->text() + " is cut"));
        }
        // Positions relative to the picture, as the units lay them out.
        const QPoint origin = pPicture->pos() - du.Rect(2, 3, 49, 50).topLeft();
        QCOMPARE(lines["CONGRATULATIONS !"]->pos(), origin + du.Rect(58, 3, 76, 10).topLeft());
        QCOMPARE(lines["More challenge is coming ..."]->pos(), origin + du.Rect(58, 21, 85, 9).topLeft());
        QCOMPARE(lines["Are you ready?"]->pos(), origin + du.Rect(58, 31, 85, 9).topLeft());
    }

    void closesItselfAtTheSixthTick()
    {
        CCongratsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.m_nTimer != 0);
        QCOMPARE(dlg.m_nTicks, 0);
        for (int i = 1; i <= 5; ++i) {
            Tick(dlg);
            QCOMPARE(dlg.m_nTicks, i);
            QVERIFY(dlg.isVisible());
        }
        Tick(dlg);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_nTimer, 0);
    }

    void threeSecondsOnTheClock()
    {
        CCongratsDlg dlg;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        const qint64 ms = clock.elapsed();
        QVERIFY2(ms >= 2950 && ms < 4000, qPrintable(QString::number(ms)));
        QCOMPARE(dlg.m_nTicks, 6);
    }

    void anyKeyReleaseClosesItAtOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("arrow") << int(Qt::Key_Right);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("shift") << int(Qt::Key_Shift);
        QTest::newRow("return") << int(Qt::Key_Return);
    }
    void anyKeyReleaseClosesItAtOnce()
    {
        QFETCH(int, key);
        CCongratsDlg dlg;
        // The key went down before the window opened (the arrow that finished
        // the level): only its release reaches the window.
        QTimer::singleShot(50, &dlg, [&] { QTest::keyRelease(&dlg, Qt::Key(key)); });
        QElapsedTimer clock;
        clock.start();
        dlg.exec();
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(dlg.m_nTicks, 0);
        QCOMPARE(dlg.m_nTimer, 0);
    }

    // Shown, it closes at once and stops its timer on a key let go, a click or
    // Escape. The arrow that finished the level may still be held down: the
    // desktop repeats a held key as release-and-press pairs marked as repeats;
    // those are no release, and the window waits for the real one.
    void closesAtOnceAndStopsTheTimer_data()
    {
        QTest::addColumn<int>("close");
        QTest::addColumn<int>("repeats");
        QTest::newRow("a held arrow let go") << int(CLOSE_BY_KEY_RELEASE) << 3;
        QTest::newRow("a click") << int(CLOSE_BY_CLICK) << 0;
        QTest::newRow("Escape") << int(CLOSE_BY_ESCAPE) << 0;
    }
    void closesAtOnceAndStopsTheTimer()
    {
        QFETCH(int, close);
        QFETCH(int, repeats);
        CCongratsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(&dlg, &repeatUp);
            QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(&dlg, &repeatDown);
        }
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.m_nTimer != 0);

        switch (close) {
        case CLOSE_BY_KEY_RELEASE: QTest::keyRelease(&dlg, Qt::Key_Right); break;
        case CLOSE_BY_CLICK: QTest::mouseRelease(&dlg, Qt::LeftButton, {}, dlg.rect().center()); break;
        case CLOSE_BY_ESCAPE: QTest::keyPress(&dlg, Qt::Key_Escape); break;
        }
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_nTimer, 0);
    }

    void reopeningStartsTheCountAgain()
    {
        CCongratsDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        Tick(dlg);
        Tick(dlg);
        QTest::keyRelease(&dlg, Qt::Key_A);
        QVERIFY(!dlg.isVisible());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.m_nTicks, 0);
        QVERIFY(dlg.m_nTimer != 0);
        dlg.reject();
    }
};

QTEST_MAIN(CongratsDlgTest)
#include "CongratsDlgTest.moc"
