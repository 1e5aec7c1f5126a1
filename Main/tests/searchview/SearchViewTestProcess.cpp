// The search view tests' process: loop 1 on this thread, loop 3 on its worker thread, the SDK
// stand-ins with a small fleet and a fast clock, and the real main frame, which creates the
// search view and starts the first search.
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CMainFrameChildren.h"
#include "Main/device/DeviceSdk.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"
#include "runtime/MessageBox.h"
#include "Main/tests/searchview/SearchViewTests.h"
#include "ui/VXFramework.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
const char kFleet[] = R"({
  "busyBroadcastPorts": [],
  "devices": [
    {"ip": "10.1.0.10", "mac": "3c:ef:8c:30:00:10", "type": "ZEL", "model": "ZEL-5200", "serial": "SN-A10",
     "version": "2.1.0", "buildDate": "2024-05-17", "httpPort": 8080, "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.9", "mac": "3c:ef:8c:30:00:09", "type": "ZEL", "model": "ZEL-NVR8", "serial": "SN-B09",
     "version": "3.0.1", "httpPort": 80, "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.30", "mac": "3c:ef:8c:30:00:30", "type": "ZEL", "model": "ZEL-7100", "serial": "SN-C30",
     "version": "2.2.0", "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.11", "mac": "3c:ef:8c:30:00:11", "type": "IPC", "model": "ZEL-IPC2230", "serial": "SN-D11", "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.20", "mac": "00:11:22:33:44:20", "type": "IPC", "model": "ACME-100", "serial": "SN-E20", "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.31", "mac": "3c:ef:8c:31:00:31", "type": "QOM", "model": "VOQ-Q8", "serial": "SN-Q31",
     "version": "4.0.0", "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.2.0.5", "mac": "3c:ef:8c:30:02:05", "type": "ZEL", "model": "ZEL-5300", "serial": "SN-F05",
     "version": "1.9.9", "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.2.0.7", "mac": "00:11:22:33:02:07", "type": "IPC", "model": "ACME-200", "serial": "SN-H07",
     "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.2.0.6", "mac": "3c:ef:8c:30:02:06", "type": "ZEL", "model": "ZEL-5400", "serial": "SN-G06",
     "accounts": [{"user": "installer_admin", "password": "Abcdefghij12345"}]}
  ]
})";

std::vector<RecordedBox> g_boxes;
int g_answer = 1;
std::shared_ptr<CMainFrameEventImp> g_frame;
} // namespace

std::vector<RecordedBox>& Boxes() { return g_boxes; }
void ClearBoxes() { g_boxes.clear(); }
void SetQuestionAnswer(int answer) { g_answer = answer; }
std::shared_ptr<CMainFrameEventImp> Frame() { return g_frame; }
std::string ProgramDir() { return KW_TEST_PROGRAM_DIR; }

namespace {

class CSearchViewTestProcess : public kwtest::CQtTestProcess {
public:
    bool SetUp() override
    {
        setenv("KWSDK_SPEED", "20", 0);
        // The English pack of the program directory, wherever the run starts.
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromUtf8(KW_TEST_PROGRAM_DIR).toStdWString());
        m_dir = std::make_unique<QTemporaryDir>();
        const QString fleetPath = m_dir->filePath("fleet.json");
        QFile fleet(fleetPath);
        if (!m_dir->isValid() || !fleet.open(QIODevice::WriteOnly) || fleet.write(kFleet) < 0) {
            std::fprintf(stderr, "cannot write the fleet file\n");
            return false;
        }
        fleet.close();
        setenv("KWSDK_FLEET", fleetPath.toLocal8Bit().constData(), 1);

        const std::string error = m_loops.Start(ProgramDir());
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        SetVXSkinPath(QString::fromStdString(ProgramDir() + "/Skin/").toStdWString().c_str());

        // The settings of a fresh installation, saved into the temporary directory.
        g_UIConfig.SetFilePath(m_dir->filePath("config.xml").toStdString());
        g_UIConfig.SearchBoadcast = false;
        g_UIConfig.SearchByIp = true;
        g_UIConfig.SearchIpS = L"10.1.0.1";
        g_UIConfig.SearchIpE = L"10.1.0.40";
        g_UIConfig.User = L"admin";
        g_UIConfig.Password = L"61646d696e";  // "admin"
        SetMessageBoxHandler([](const wchar_t* text, const wchar_t* title, void*, int type, char*) {
            g_boxes.push_back({text ? text : L"", title ? title : L"", type});
            return type == 1 ? g_answer : 1;
        });

        g_frame = CMainFrameEventImp::CreateInstance();
        if (!g_frame || !g_frame->GetMainWindow() || !g_frame->GetSearchDevEventImp()) {
            std::fprintf(stderr, "the main frame was not created\n");
            return false;
        }
        return true;
    }

    void TearDown() override
    {
        WaitIdle();
        g_frame.reset();
        m_loops.Stop();
        m_dir.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    CTestLoops m_loops;
};

KW_QTEST_PROCESS(CSearchViewTestProcess);

}  // namespace
