#include "ModalBoxCatcher.h"
#include "app/dialogs/CSelectMapDlg.h"
#include "platform/qt/CQtPlatform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Shown and active, so keys reach it (a display without a window manager
// activates nothing by itself).
bool ShowActive(QWidget& w)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

} // namespace

// The dialog's refusals are real message boxes, shown by the game's own platform.
class SelectMapDlgTest : public QObject {
    Q_OBJECT
    CQtPlatform m_platform;

private slots:
    void initTestCase() { SetPlatform(&m_platform); }
    void cleanupTestCase() { SetPlatform(nullptr); }

    void theFieldShowsTheCurrentMap()
    {
        CSelectMapDlg dlg;
        dlg.m_nMap = 42;
        QVERIFY(ShowActive(dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Map"));
        QCOMPARE(dlg.m_pEdit->text(), QStringLiteral("42"));
        QCOMPARE(dlg.focusWidget(), dlg.m_pEdit);
    }

    void okTakesAWholeNumberInRange_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("map");
        QTest::newRow("lowest") << "0" << 0;
        QTest::newRow("highest") << "9999" << 9999;
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("leading zeros") << "0012" << 12;
    }
    void okTakesAWholeNumberInRange()
    {
        QFETCH(QString, entry);
        QFETCH(int, map);
        CModalBoxCatcher boxes;
        CSelectMapDlg dlg;
        dlg.m_nMap = 3;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.m_pEdit->setText(entry);
        QTest::mouseClick(dlg.m_pOk, Qt::LeftButton);
        QVERIFY(boxes.m_boxes.empty());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_nMap, map);
    }

    void okRefusesAnythingElseAndStaysOpen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("byEnter"); // Enter in the field instead of a click on OK
        const QString notInteger = QStringLiteral("Please enter an integer.");
        const QString outOfRange = QStringLiteral("Please enter an integer between 0 and 9999.");
        QTest::newRow("empty") << "" << notInteger << false;
        QTest::newRow("blanks only") << "   " << notInteger << false;
        QTest::newRow("trailing letter") << "12a" << notInteger << false;
        QTest::newRow("trailing letter, Enter in the field") << "12a" << notInteger << true;
        QTest::newRow("blank inside") << "1 2" << notInteger << false;
        QTest::newRow("sign alone") << "-" << notInteger << false;
        QTest::newRow("negative") << "-1" << outOfRange << false;
        QTest::newRow("one too many") << "10000" << outOfRange << false;
        QTest::newRow("far too many") << "99999999999999999999999" << outOfRange << false;
    }
    void okRefusesAnythingElseAndStaysOpen()
    {
        QFETCH(QString, entry);
        QFETCH(QString, warning);
        QFETCH(bool, byEnter);
        CModalBoxCatcher boxes;
        CSelectMapDlg dlg;
        dlg.m_nMap = 3;
        QVERIFY(ShowActive(dlg));
        const auto pressOk = [&] {
            if (byEnter)
                QTest::keyClick(dlg.m_pEdit, Qt::Key_Return);
            else
                QTest::mouseClick(dlg.m_pOk, Qt::LeftButton);
        };
        dlg.m_pEdit->setText(entry);
        pressOk();

        QCOMPARE(boxes.m_boxes.size(), size_t(1));
        QCOMPARE(boxes.m_boxes[0].text, warning);
        QCOMPARE(boxes.m_boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes.m_boxes[0].caption, QStringLiteral("Voskel Dorrin"));
        QCOMPARE(boxes.m_boxes[0].pParent, static_cast<QWidget*>(&dlg));
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.m_nMap, 3);
        // Back in the field, the text selected to be typed over. (The test
        // platform does not hand the activation back to the dialog when the
        // box closes, so ask the dialog which child holds its focus.)
        QCOMPARE(dlg.focusWidget(), dlg.m_pEdit);
        QCOMPARE(dlg.m_pEdit->text(), entry);
        QCOMPARE(dlg.m_pEdit->selectedText(), entry);

        // Put right, the same dialog then takes it.
        dlg.m_pEdit->setText(QStringLiteral("8"));
        pressOk();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.m_nMap, 8);
        QCOMPARE(boxes.m_boxes.size(), size_t(1));
    }

    // Cancel, clicked or pressed with Enter when it has the focus (as in every
    // dialog of the desktop), closes the dialog without reading the field.
    void cancelReadsNothing_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("clicked") << false;
        QTest::newRow("Enter on the focused Cancel") << true;
    }
    void cancelReadsNothing()
    {
        QFETCH(bool, byEnter);
        CModalBoxCatcher boxes;
        CSelectMapDlg dlg;
        dlg.m_nMap = 42;
        QVERIFY(ShowActive(dlg));
        dlg.m_pEdit->setText(QStringLiteral("12a"));
        if (byEnter) {
            dlg.m_pCancel->setFocus();
            QTest::keyClick(dlg.m_pCancel, Qt::Key_Return);
        } else {
            QTest::mouseClick(dlg.m_pCancel, Qt::LeftButton);
        }
        QVERIFY(boxes.m_boxes.empty());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.m_nMap, 42);
    }
};

QTEST_MAIN(SelectMapDlgTest)
#include "SelectMapDlgTest.moc"
