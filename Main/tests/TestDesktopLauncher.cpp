#include "Main/CDesktopLauncher.h"
#include "Main/tests/ShellTests.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Receives what would have gone to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
}
} // namespace

class TestDesktopLauncher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString app = m_dir.path() + "/app";
        QVERIFY(QDir().mkpath(app + "/Manual/sub"));
        touch(app + "/Manual/ZELConfig_Operation Manual.pdf");
        touch(app + "/Manual/sub/inner.pdf");
        touch(app + "/Manual/notes.txt");
        touch(m_dir.path() + "/secret.pdf");
        QVERIFY(QFile::link(m_dir.path() + "/secret.pdf", app + "/Manual/link.pdf"));
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
    }
    void cleanupTestCase()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    void init() { m_recorder.urls.clear(); }

    void manualPathMustLieInTheManualFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the manual") << "ZELConfig_Operation Manual.pdf" << true;
        QTest::newRow("parent folder") << "../../secret.pdf" << false;
        QTest::newRow("link leading out") << "link.pdf" << false;
        QTest::newRow("sub folder") << "sub/inner.pdf" << false;
        QTest::newRow("backslash") << "sub\\inner.pdf" << false;
        QTest::newRow("not a pdf") << "notes.txt" << false;
        QTest::newRow("missing file") << "ZELConfig_missing.pdf" << false;
        QTest::newRow("empty name") << "" << false;
        QTest::newRow("dot dot") << ".." << false;
    }
    void manualPathMustLieInTheManualFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString app = m_dir.path() + "/app";
        const QString path = CDesktopLauncher::CheckedManualPath(app, name);
        QCOMPARE(!path.isEmpty(), accepted);
        QCOMPARE(CDesktopLauncher::OpenManual(app, name), accepted);
        if (accepted) {
            QCOMPARE(m_recorder.urls.size(), 1);
            QCOMPARE(m_recorder.urls.front(), QUrl::fromLocalFile(path));
            QVERIFY(path.startsWith(QFileInfo(app).canonicalFilePath() + "/Manual/"));
        } else {
            QVERIFY(m_recorder.urls.isEmpty());
        }
    }

    void manualWithoutManualFolderIsRefused()
    {
        QVERIFY(CDesktopLauncher::CheckedManualPath(m_dir.path() + "/nowhere", "a.pdf").isEmpty());
        QVERIFY(CDesktopLauncher::CheckedManualPath(QString(), "a.pdf").isEmpty());
    }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("device page") << "http://192.168.1.10" << true;
        QTest::newRow("device page with port") << "http://192.168.1.10:8080" << true;
        QTest::newRow("https site") << "https://example.com/support" << true;
        QTest::newRow("upper-case scheme") << "HTTP://example.com" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("bare address") << "192.168.1.10" << false;
        QTest::newRow("user part") << "http://admin:admin@192.168.1.10" << false;
        QTest::newRow("ftp") << "ftp://example.com" << false;
        QTest::newRow("shell text") << "http://x; rm -rf /" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(CDesktopLauncher::IsWebAddress(address), accepted);
        QCOMPARE(CDesktopLauncher::OpenWebAddress(address), accepted);
        QCOMPARE(m_recorder.urls.size(), accepted ? 1 : 0);
    }

private:
    QTemporaryDir m_dir;
    UrlRecorder m_recorder;
};
SHELL_TEST(TestDesktopLauncher);

#include "TestDesktopLauncher.moc"
