/*
 * Checks which page OpenHowToPage() hands to the platform, and that a failure to open it stays
 * quiet. Each test creates a fake platform before the call, then reads the URLs and messages it
 * collected.
 */
#include "app/HowTo.h"
#include "fakes/FakePlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

class HowToTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheShippedPageAsALocalFile()
    {
        CFakePlatform platform;
        OpenHowToPage();
        QCOMPARE(platform.m_urls.size(), size_t(1));
        const QUrl url(QString::fromStdString(platform.m_urls[0]));
        QVERIFY(url.isLocalFile());
        const QFileInfo page(url.toLocalFile());
        QCOMPARE(page.fileName(), QStringLiteral("howto.html"));
        QVERIFY2(page.isFile(), qPrintable(page.filePath()));
        QVERIFY(platform.m_messages.empty());
    }

    void theInstalledPageComesFirst()
    {
        // Laid out like an installation: <prefix>/bin/<game> and
        // <prefix>/share/voskel-dorrin/howto.html; the test program stands in
        // for the game.
        const QString shareDir = QCoreApplication::applicationDirPath() + "/../share/voskel-dorrin";
        // Noted before mkpath(), so the clean-up removes the directory only if this test made it.
        const bool bMadeDir = !QDir(shareDir).exists();
        QVERIFY(QDir().mkpath(shareDir));
        const QString installed = QDir::cleanPath(shareDir + "/howto.html");
        // Stops here if a page already exists, which the test would otherwise overwrite and
        // delete.
        QVERIFY(!QFileInfo::exists(installed));
        {
            // The inner scope closes the file, so its content is written out before the page is
            // looked up.
            QFile f(installed);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html></html>");
        }
        CFakePlatform platform;
        OpenHowToPage();
        // Cleaned up before the comparisons, because a failing QCOMPARE returns at once and a
        // leftover page would stop the next run.
        QFile::remove(installed);
        if (bMadeDir)
            QDir().rmpath(shareDir);
        QCOMPARE(platform.m_urls.size(), size_t(1));
        QCOMPARE(QUrl(QString::fromStdString(platform.m_urls[0])).toLocalFile(), installed);
    }

    void aFailureToOpenIsSilent()
    {
        // A desktop without a browser: OpenUrl fails, nothing is shown.
        class CNoBrowser : public CFakePlatform {
        public:
            bool OpenUrl(const std::string& url) override
            {
                // Still records the URL, which tells a failed attempt from none.
                CFakePlatform::OpenUrl(url);
                return false;
            }
        } platform;
        OpenHowToPage();
        QCOMPARE(platform.m_urls.size(), size_t(1));
        QVERIFY(platform.m_messages.empty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(HowToTest)
#include "HowToTest.moc"
