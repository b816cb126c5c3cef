#include "app/GameSettings.h"
#include "app/dialogs/CAboutDlg.h"
#include "fakes/FakePlatform.h"

#include <QFontDatabase>
#include <QTest>
#include <QWindow>

// The mail line as the About box holds it.
class LinkStaticTest : public QObject {
    Q_OBJECT
private:
    static QPoint InDialog(const CAboutDlg& dlg, QPoint ptInLink) { return dlg.m_wndMail.mapTo(&dlg, ptInLink); }

    // Shows the box with the pointer in a corner, away from the link. (A move
    // to where the pointer already is would not be delivered at all.)
    static bool ShowBox(CAboutDlg& dlg)
    {
        dlg.show();
        if (!QTest::qWaitForWindowExposed(&dlg))
            return false;
        QTest::mouseMove(&dlg, QPoint(1, 1));
        return true;
    }

    // The cursor the dialog's window shows now.
    static Qt::CursorShape ShownCursor(const QWidget& dlg) { return dlg.windowHandle()->cursor().shape(); }

private slots:
    void looksLikeALinkInTheDefaultGuiFont()
    {
        CAboutDlg dlg;
        const CLinkStatic& link = dlg.m_wndMail;
        QCOMPARE(link.text(), QStringLiteral("Email: ") + QString::fromUtf8(SUPPORT_MAIL_ADDRESS));
        QCOMPARE(link.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link.font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QVERIFY(!link.font().underline());
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        // The whole line shows in the room the box gives it.
        QVERIFY(link.fontMetrics().horizontalAdvance(link.text()) <= link.width());
    }

    void underlinedWhileThePointerIsOverItWithTheMouseHeld()
    {
        CAboutDlg dlg;
        QVERIFY(ShowBox(dlg));
        CLinkStatic& link = dlg.m_wndMail;
        const QPoint centre = link.rect().center();

        QTest::mouseMove(&dlg, InDialog(dlg, centre));
        QTRY_VERIFY(link.m_bHover);
        QTRY_VERIFY(link.font().underline());
        QTRY_COMPARE(QWidget::mouseGrabber(), &link);

        // Moving about inside keeps the hover.
        QTest::mouseMove(&dlg, InDialog(dlg, centre + QPoint(3, 1)));
        QTRY_VERIFY(link.font().underline());
        QTRY_COMPARE(QWidget::mouseGrabber(), &link);

        QTRY_COMPARE(ShownCursor(dlg), Qt::PointingHandCursor);

        // The grab is what brings the move outside to the link: it lets go,
        // and the arrow shows at once, before any further move.
        QTest::mouseMove(&dlg, InDialog(dlg, QPoint(centre.x(), -10)));
        QTRY_VERIFY(!link.m_bHover);
        QVERIFY(!link.font().underline());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(ShownCursor(dlg), Qt::ArrowCursor);

        // And back on it: hover again, with the hand.
        QTest::mouseMove(&dlg, InDialog(dlg, centre));
        QTRY_VERIFY(link.font().underline());
        QTRY_COMPARE(QWidget::mouseGrabber(), &link);
        QTRY_COMPARE(ShownCursor(dlg), Qt::PointingHandCursor);
        link.releaseMouse();
    }

    void aGrabLostMeanwhileIsTakenBackOnTheNextMove()
    {
        CAboutDlg dlg;
        QVERIFY(ShowBox(dlg));
        CLinkStatic& link = dlg.m_wndMail;
        QTest::mouseMove(&dlg, InDialog(dlg, link.rect().center()));
        QTRY_COMPARE(QWidget::mouseGrabber(), &link);
        link.releaseMouse(); // someone else took the mouse
        QTest::mouseMove(&dlg, InDialog(dlg, link.rect().center() + QPoint(1, 0)));
        QTRY_VERIFY(link.m_bHover);
        QTRY_VERIFY(link.font().underline());
        QTRY_COMPARE(QWidget::mouseGrabber(), &link);
        link.releaseMouse();
    }

    void aClickOpensMailtoWithTheAddressAlone()
    {
        CFakePlatform platform;
        CAboutDlg dlg;
        QVERIFY(ShowBox(dlg));
        CLinkStatic& link = dlg.m_wndMail;
        QTest::mouseMove(&dlg, InDialog(dlg, link.rect().center()));
        QTest::mouseClick(&link, Qt::LeftButton, {}, link.rect().center());
        QCOMPARE(platform.m_urls.size(), size_t(1));
        // The line still shows its label; the mail program gets the address.
        QCOMPARE(link.text(), QStringLiteral("Email: ") + QString::fromUtf8(SUPPORT_MAIL_ADDRESS));
        QCOMPARE(QString::fromStdString(platform.m_urls[0]),
                 QStringLiteral("mailto:") + QString::fromUtf8(SUPPORT_MAIL_ADDRESS));
        QVERIFY(dlg.isVisible());
        QVERIFY(platform.m_messages.empty());
        link.releaseMouse();
    }

    void theAddressIsWhatFollowsTheLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("label and address") << "Email: a@b.example"
                                           << "a@b.example";
        QTest::newRow("blanks around the address") << "Email:  a@b.example "
                                                   << "a@b.example";
        QTest::newRow("no label") << "a@b.example"
                                  << "a@b.example";
    }
    void theAddressIsWhatFollowsTheLabel()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QCOMPARE(CLinkStatic::MailAddress(text), address);
    }
};

QTEST_MAIN(LinkStaticTest)
#include "LinkStaticTest.moc"
