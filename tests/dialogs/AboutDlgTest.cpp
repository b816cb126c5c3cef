/*
 * Opens the About box in its short form and checks how its "More >>" button slides a lower panel
 * open and shut. Each test builds and shows its own dialog, waits until the window is exposed,
 * then reads the dialog's members and geometry directly. One test attaches a recorder as an event
 * filter, so that the steps of a slide can be checked as well as its end state. Heights mix two
 * measures: the full box comes from dialog units, the sliding part is 160 pixels.
 */
#include "app/dialogs/CAboutDlg.h"
#include "app/dialogs/CDialogUnits.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Records the dialog's height at every resize and whether "More >>" could be
// pressed at that moment.
class CResizeRecorder : public QObject {
public:
    CResizeRecorder(CAboutDlg& dlg) : m_dlg(dlg) { dlg.installEventFilter(this); }
    bool eventFilter(QObject* pObj, QEvent* pEvent) override
    {
        // The filter sees the event before the dialog does, and the event carries the new size.
        // Returning false lets the dialog still handle it.
        if (pObj == &m_dlg && pEvent->type() == QEvent::Resize) {
            m_heights.push_back(static_cast<QResizeEvent*>(pEvent)->size().height());
            m_enabled.push_back(m_dlg.m_pMore->isEnabled());
        }
        return false;
    }
    void Clear()
    {
        m_heights.clear();
        m_enabled.clear();
    }
    CAboutDlg& m_dlg;
    std::vector<int> m_heights;
    std::vector<bool> m_enabled;
};

QStringList LabelTexts(const QWidget& w)
{
    QStringList texts;
    for (const QLabel* pLabel : w.findChildren<QLabel*>())
        texts << pLabel->text();
    return texts;
}

} // namespace

class AboutDlgTest : public QObject {
    Q_OBJECT
private slots:
    void opensShortAndEachUseOfTheButtonSlidesThePanel()
    {
        CAboutDlg dlg;
        const CDialogUnits du(dlg.font());
        const int nFull = du.Y(157);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QPoint topLeft = dlg.geometry().topLeft();

        QCOMPARE(dlg.height(), nFull - 160);
        QCOMPARE(dlg.width(), du.X(191));
        QCOMPARE(dlg.m_pMore->text(), QStringLiteral("More >>"));
        QVERIFY(!dlg.m_bExpanded);

        // The second round shows that closing restores the state the first opening started from.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(dlg.m_pMore, Qt::LeftButton);
            QCOMPARE(dlg.height(), nFull);
            QCOMPARE(dlg.m_pMore->text(), QStringLiteral("Hide <<"));
            QVERIFY(dlg.m_bExpanded);
            QVERIFY(dlg.m_pMore->isEnabled());

            QTest::mouseClick(dlg.m_pMore, Qt::LeftButton);
            QCOMPARE(dlg.height(), nFull - 160);
            QCOMPARE(dlg.m_pMore->text(), QStringLiteral("More >>"));
            QVERIFY(!dlg.m_bExpanded);
            QVERIFY(dlg.m_pMore->isEnabled());
        }
        // Only the bottom edge moves.
        QCOMPARE(dlg.geometry().topLeft(), topLeft);
        QCOMPARE(dlg.width(), du.X(191));
    }

    // Opened low on the screen, the box moves up as it grows, just enough to
    // keep its whole frame on the screen; where there is room it stays put.
    void theGrownBoxStaysOnTheScreen_data()
    {
        QTest::addColumn<int>("roomBelow"); // pixels from the short box's frame to the screen's bottom
        QTest::addColumn<bool>("moves");
        QTest::newRow("at the bottom edge") << 0 << true;
        QTest::newRow("half the panel's room") << 80 << true;
        QTest::newRow("room for the panel") << 160 << false;
    }
    void theGrownBoxStaysOnTheScreen()
    {
        QFETCH(int, roomBelow);
        QFETCH(bool, moves);
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect avail = dlg.screen()->availableGeometry();
        const int nFrameBelow = dlg.frameGeometry().bottom() - dlg.geometry().bottom();
        // move() places the frame, while height() leaves the frame out, so the title bar and lower
        // border are subtracted too; the + 1 is there because QRect::bottom() is the last row
        // inside. With a screen bottom of 1079, 80 below, a border of 4, a height of 200 and a
        // title bar of 30, y is 766 and the frame ends at 999.
        dlg.move(dlg.x(), avail.bottom() - roomBelow - nFrameBelow - dlg.height() + 1 - (dlg.geometry().y() - dlg.y()));
        QTRY_COMPARE(dlg.frameGeometry().bottom(), avail.bottom() - roomBelow);
        // Read only once the move has taken effect, or the comparison after the click would start
        // from a stale position.
        const int nTop = dlg.y();

        QTest::mouseClick(dlg.m_pMore, Qt::LeftButton);
        QVERIFY(dlg.m_bExpanded);
        QTRY_VERIFY2(avail.contains(dlg.frameGeometry()), qPrintable(QStringLiteral("frame bottom %1, screen bottom %2")
                                                                         .arg(dlg.frameGeometry().bottom())
                                                                         .arg(avail.bottom())));
        // Growth is 160 pixels: with 160 free the frame ends exactly on the last row and stays,
        // with 80 free it must rise by 80.
        QCOMPARE(dlg.y() != nTop, moves);
        if (moves)
            QCOMPARE(dlg.frameGeometry().bottom(), avail.bottom()); // no further than needed
    }

    void opensInOneHundredSixtyMovesAndShutsInEightyWithTheButtonDisabled()
    {
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const int nShort = dlg.height();
        // Attached after the box is shown, so the resizes of showing it are not counted.
        CResizeRecorder rec(dlg);

        dlg.OnMore();
        QCOMPARE(rec.m_heights.size(), size_t(160));
        for (size_t i = 0; i < rec.m_heights.size(); ++i) {
            // One pixel a step: nShort + 1 first, nShort + 160 last.
            QCOMPARE(rec.m_heights[i], nShort + int(i) + 1);
            QVERIFY(!rec.m_enabled[i]);
        }

        rec.Clear();
        dlg.OnMore();
        QCOMPARE(rec.m_heights.size(), size_t(80));
        for (size_t i = 0; i < rec.m_heights.size(); ++i) {
            // Two pixels a step: nShort + 158 first, nShort again at the eightieth.
            QCOMPARE(rec.m_heights[i], nShort + 160 - 2 * (int(i) + 1));
            QVERIFY(!rec.m_enabled[i]);
        }
        QVERIFY(dlg.m_pMore->isEnabled());
        // OnMore() was called directly, so no click gave the button the focus; the slide itself
        // must leave it there.
        QCOMPARE(dlg.focusWidget(), dlg.m_pMore);
    }

    void theShortBoxShowsTheButtonsAndCutsTheStoryOff()
    {
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const int nShort = dlg.height();
        // bottom() is the last row a widget covers, so being below nShort means it fits entirely
        // in the short box.
        QVERIFY(dlg.m_pOk->geometry().bottom() < nShort);
        QVERIFY(dlg.m_pMore->geometry().bottom() < nShort);
        QVERIFY(dlg.m_wndMail.geometry().bottom() < nShort);
        QVERIFY(dlg.m_pStory->geometry().top() >= nShort);
        QVERIFY(dlg.m_pStory->geometry().bottom() < nShort + 160);
        QVERIFY(dlg.m_pOk->isDefault());
        QCOMPARE(dlg.focusWidget(), dlg.m_pOk);

        const QStringList texts = LabelTexts(dlg);
        QVERIFY(texts.contains(QStringLiteral("Voskel  Dorrin 1.0")));
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains("2003"); }));
        // The picture keeps the portrait's own size.
        bool bPicture = false;
        for (const QLabel* pLabel : dlg.findChildren<QLabel*>())
            if (!pLabel->pixmap().isNull()) {
                QCOMPARE(pLabel->size(), QSize(85, 93));
                bPicture = true;
            }
        // Without this the loop would also pass if no label held a picture.
        QVERIFY(bPicture);
    }
};

QTEST_MAIN(AboutDlgTest)
#include "AboutDlgTest.moc"
