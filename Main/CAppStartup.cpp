#include "Main/CAppStartup.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/MessageBoxImp.h"
#include "Main/SearchSettingsAtStart.h"
#include "Main/ShellOpenNotice.h"
#include "persist/ConfigXMLPersistImp.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "platform/CoreDump.h"
#include "platform/Threads.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CrashHandler.h"
#include "runtime/TaskTrace.h"
#include "runtime/VideoHelpers.h"
#include "ui/VXFramework.h"

#include <QApplication>
#include <QTranslator>

using namespace CorvaneBase;

void CAppStartup::Start(QApplication& app)
{
    // Before anything reads the settings: no core file may ever hold the password.
    DisableCoreDumps();
    SetWorkingDirToAppDir(&app);
    // 8-bit text is read as UTF-8 everywhere (QString::fromUtf8); Qt 6 has no codec to install.
    InstallCrashHandler(true);
    g_bTaskTrace = 0;
    SetTaskTraceLevel(0);
    VXFrameworkInit();

    std::wstring appDir;
    GetVXAppDir(&appDir);
    SetVXStyleSheet(appDir + L"/Style.css");
    SetVXSkinPath((appDir + L"/Skin/").c_str());

    g_UIConfig.SetPersist(new CConfigXMLPersistImp());
    g_UIConfig.Load();
    ApplySearchSettingsAtStart(g_UIConfig);
    g_nLanguage = g_UIConfig.Language;
    SetLanguagePackDir(appDir);

    m_pQtTranslator = InstallQtTranslator(app, appDir, g_nLanguage);
    RegisterMessageLoops();
    InitYuvToRgbTables();
    InstallMessageBox();
    InstallShellOpenNotice();
}

QTranslator* CAppStartup::InstallQtTranslator(QCoreApplication& app, const std::wstring& appDir, int nLanguage)
{
    if (nLanguage != 1)
        return nullptr;
    const QString file = QString::fromUtf8(QString::fromStdWString(appDir).toUtf8()) + QStringLiteral("/qt_zh_CN.qm");
    // Owned by the application, so it goes with it.
    auto* translator = new QTranslator(&app);
    if (!translator->load(file, QString(), QString(), QString())) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

void CAppStartup::RegisterMessageLoops()
{
    m_spMainLoop = CreateMessageLoop(0);
    m_spMainLoop->SetThreadId(GetCurrentThreadId());
    CVXMessageLoopManager::Instance()->RegisterLoop(m_spMainLoop, ML_MAIN);

    const int values[2] = {1, 0};
    const int ids[3] = {ML_HELPER, ML_SDK, ML_LOG};
    for (int i = 0; i < 3; ++i) {
        m_spThreads[i] = CVXThreadEx_Qt::Create(values);
        m_spThreads[i]->Start();
        CVXMessageLoopManager::Instance()->RegisterLoop(m_spThreads[i]->GetMessageLoop(), ids[i]);
    }
}

void CAppStartup::CreateMainFrame(const MainFrameFactory& factory)
{
    if (factory)
        m_spMainFrame = factory();
}

void CAppStartup::Shutdown()
{
    ShutdownMessageLoops();
    VXFrameworkExit();
    m_spMainFrame.reset();
    for (int i = 2; i >= 0; --i)
        m_spThreads[i].reset();
    m_spMainLoop.reset();
}
