#include "Main/CAppStartup.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/device/DeviceSdk.h"
#include "Main/tests/ShellTests.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "platform/Threads.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>

using namespace CorvaneBase;

namespace {
// What the main frame factory found when start-up reached it.
struct StateAtMainFrame {
    bool bReached = false;
    int nLanguageSetting = -1;
    int nLanguage = -1;
    bool bTranslatorInstalled = false;
    int nTopLevelWindows = -1;
    bool bLoopsRegistered[5] = {};
    bool bMainLoopOnGuiThread = false;
    QString currentDir;
};

void WriteConfig(const QString& appDir, int language)
{
    QVERIFY(QDir().mkpath(appDir + "/Config"));
    QFile f(appDir + "/Config/ZELConfig_config.xml");
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString("<Setting>\n<UIConfig>\n"
                    "<Language value=\"%1\" Default=\"0\" Min=\"0\" Max=\"0\" Scale=\"0\"/>\n"
                    "</UIConfig>\n</Setting>\n")
                .arg(language)
                .toUtf8());
}
// The main window lays its children out only when its skin has a frame image.
void WriteFrameImage(const QString& appDir)
{
    QVERIFY(QDir().mkpath(appDir + "/Skin"));
    const QString path = appDir + "/Skin/FrameMain.png";
    if (QFile::exists(path))
        return;
    QImage frame(148, 140, QImage::Format_ARGB32);
    frame.fill(QColor(0xE1, 0xE4, 0xE8));
    QVERIFY(frame.save(path));
}
} // namespace

class TestAppStartup : public QObject {
    Q_OBJECT
private slots:
    void qtTranslatorOnlyForLanguageOne_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("inProgramDir");
        QTest::addColumn<bool>("installed");
        QTest::newRow("English") << 0 << true << false;
        QTest::newRow("Chinese") << 1 << true << true;
        QTest::newRow("unknown language") << 2 << true << false;
        QTest::newRow("Chinese, file missing") << 1 << false << false;
    }
    void qtTranslatorOnlyForLanguageOne()
    {
        QFETCH(int, language);
        QFETCH(bool, inProgramDir);
        QFETCH(bool, installed);
        const QString dir = inProgramDir ? QCoreApplication::applicationDirPath() : QDir::tempPath() + "/kw-none";
        QTranslator* translator = CAppStartup::InstallQtTranslator(*qApp, dir.toStdWString(), language);
        QCOMPARE(translator != nullptr, installed);
        if (translator) {
            QVERIFY(!translator->isEmpty());
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // Runs the real start-up once; the main frame it creates serves the later tests.
    void startsInOrder()
    {
        const QString appDir = QCoreApplication::applicationDirPath();
        WriteConfig(appDir, 1);
        WriteFrameImage(appDir);
        QDir::setCurrent(QDir::tempPath());
        // The SDK stand-ins live in the real program directory; a fleet copy of our own.
        QVERIFY(m_fleetDir.isValid());
        const QString fleet = m_fleetDir.filePath("fleet.json");
        QVERIFY(QFile::copy(KW_TEST_FLEET, fleet));
        QFile(fleet).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("KWSDK_FLEET", fleet.toLocal8Bit());
        std::string sdkError;
        QVERIFY2(CDeviceSdk::LoadFrom(KW_TEST_SDK_DIR, &sdkError), sdkError.c_str());

        StateAtMainFrame state;
        ShellStartup() = std::make_unique<CAppStartup>(); // lives until every test has run, like main's
        CAppStartup* startup = ShellStartup().get();
        startup->Start(*qApp);
        startup->CreateMainFrame([&state] {
            state.bReached = true;
            state.nLanguageSetting = g_UIConfig.Language;
            state.nLanguage = g_nLanguage;
            state.nTopLevelWindows = QApplication::topLevelWidgets().size();
            for (int id = 1; id <= 4; ++id)
                state.bLoopsRegistered[id] = CVXMessageLoopManager::Instance()->GetLoop(id) != nullptr;
            auto mainLoop = CVXMessageLoopManager::Instance()->GetLoop(ML_MAIN);
            state.bMainLoopOnGuiThread = mainLoop && mainLoop->GetThreadId() == GetCurrentThreadId();
            state.currentDir = QDir::currentPath();
            return CMainFrameEventImp::CreateInstance();
        });
        state.bTranslatorInstalled = startup->GetQtTranslator() != nullptr;
        ShellMainFrame() = startup->GetMainFrame();

        QVERIFY(state.bReached);
        QCOMPARE(state.nLanguageSetting, 1);
        QCOMPARE(state.nLanguage, 1);
        QCOMPARE(state.nTopLevelWindows, 0);
        QVERIFY(state.bTranslatorInstalled);
        for (int id = 1; id <= 4; ++id)
            QVERIFY2(state.bLoopsRegistered[id], qPrintable(QString("loop %1").arg(id)));
        QVERIFY(state.bMainLoopOnGuiThread);
        QCOMPARE(QFileInfo(state.currentDir).canonicalFilePath(), QFileInfo(appDir).canonicalFilePath());
    }

    void workerLoopsRunOnTheirOwnThreads()
    {
        for (int id : {ML_HELPER, ML_SDK, ML_LOG}) {
            auto loop = CVXMessageLoopManager::Instance()->GetLoop(id);
            QVERIFY(loop);
            std::atomic<DWORD> ranOn{0};
            loop->PostMessage(MakeTask([&ranOn] { ranOn = GetCurrentThreadId(); }));
            QTRY_VERIFY_WITH_TIMEOUT(ranOn != 0, 5000);
            QVERIFY(ranOn != GetCurrentThreadId());
        }
    }

private:
    QTemporaryDir m_fleetDir;
};
SHELL_TEST_ORDERED(TestAppStartup, 0);

#include "TestAppStartup.moc"
