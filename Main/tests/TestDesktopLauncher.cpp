#include "Main/CDesktopLauncher.h"
#include "Main/ShellOpenNotice.h"
#include "Main/tests/ShellTests.h"
#include "platform/ShellOpen.h"
#include "runtime/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <string>
#include <vector>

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
        SetShellOpener([this](const QUrl& url) {
            m_recorder.open(url);
            return true;
        });
    }
    void cleanupTestCase() { SetShellOpener(nullptr); }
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

    // When the desktop cannot open a page or a file the user is told what and why; the
    // command itself reports nothing more.
    void failedOpenTellsTheUserWhatAndWhy()
    {
        std::vector<std::wstring> boxes;
        MessageBoxHandler previousBox =
            SetMessageBoxHandler([&boxes](const wchar_t* text, const wchar_t*, void*, int, char*) {
                boxes.push_back(text ? text : L"");
                return 1;
            });
        InstallShellOpenNotice();
        SetShellOpener([](const QUrl&) { return false; });
        const QString app = m_dir.path() + "/app";
        QVERIFY(!CDesktopLauncher::OpenManual(app, "ZELConfig_Operation Manual.pdf"));
        QVERIFY(!CDesktopLauncher::OpenWebAddress("http://192.168.1.10:8080"));
        const QString manual = CDesktopLauncher::CheckedManualPath(app, "ZELConfig_Operation Manual.pdf");
        const std::vector<std::wstring> expected = {
            L"The file could not be opened, because no application for it is set up on this computer:\n" +
                manual.toStdWString(),
            L"The web page could not be opened, because no web browser is set up on this computer:\n"
            L"http://192.168.1.10:8080"};
        QVERIFY(boxes == expected);

        // xdg-open answers later, by its exit code.
        struct Case {
            int code;
            const wchar_t* text;
        };
        const Case cases[] = {
            {3, L"The web page could not be opened, because no web browser is set up on this computer:"},
            {4, L"The desktop could not open it:"},
            {0, nullptr},
        };
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        SetShellOpener(nullptr);
        for (const Case& c : cases) {
            QFile script(bin.path() + "/xdg-open");
            QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            script.write(QByteArray("#!/bin/sh\nexit ") + QByteArray::number(c.code) + "\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            boxes.clear();
            QVERIFY(CDesktopLauncher::OpenWebAddress("http://192.168.1.11"));
            if (c.text) {
                QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), size_t(1), 10000);
                QCOMPARE(QString::fromStdWString(boxes[0]),
                         QString::fromWCharArray(c.text) + "\nhttp://192.168.1.11");
            } else {
                // Let the helper end; a success shows nothing.
                QTest::qWait(300);
                QVERIFY(boxes.empty());
            }
        }
        qputenv("PATH", path);
        SetShellOpenFailureNotice(nullptr);
        SetMessageBoxHandler(previousBox);
        SetShellOpener([this](const QUrl& url) {
            m_recorder.open(url);
            return true;
        });
    }

private:
    QTemporaryDir m_dir;
    UrlRecorder m_recorder;
};
SHELL_TEST(TestDesktopLauncher);

#include "TestDesktopLauncher.moc"
