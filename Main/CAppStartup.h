// Brings the process up in its fixed order and tears it down after the event loop:
// settings before any window, the language final before the first text, all four
// message loops registered before the main frame. GUI thread only.
#pragma once

#include "runtime/CVXMessageLoop.h"
#include "runtime/CVXThreadEx_Qt.h"

#include <functional>
#include <memory>
#include <string>

class QApplication;
class QCoreApplication;
class QTranslator;
class CMainFrameEventImp;

class CAppStartup {
public:
    using MainFrameFactory = std::function<std::shared_ptr<CMainFrameEventImp>()>;

    CAppStartup() = default;
    CAppStartup(const CAppStartup&) = delete;
    CAppStartup& operator=(const CAppStartup&) = delete;

    // Everything before the main frame: working directory, crash handler, task trace,
    // framework settings, style sheet, skin, settings, language, Qt translator, loops.
    void Start(QApplication& app);
    // Creates the main frame (shown by its factory) and keeps it.
    void CreateMainFrame(const MainFrameFactory& factory);
    // After the event loop: stops the loops, closes the framework, releases in order.
    void Shutdown();

    // Loads appDir + "/qt_zh_CN.qm" for language 1 and installs it; null otherwise or
    // when the file cannot be loaded. The translator is a child of the application.
    static QTranslator* InstallQtTranslator(QCoreApplication& app, const std::wstring& appDir, int nLanguage);

    QTranslator* GetQtTranslator() const { return m_pQtTranslator; }
    const std::shared_ptr<CMainFrameEventImp>& GetMainFrame() const { return m_spMainFrame; }

private:
    void RegisterMessageLoops();

    QTranslator* m_pQtTranslator = nullptr;
    std::shared_ptr<CorvaneBase::CVXMessageLoop> m_spMainLoop;
    // Worker threads of loops 2, 3 and 4.
    std::shared_ptr<CorvaneBase::CVXThreadEx_Qt> m_spThreads[3];
    std::shared_ptr<CMainFrameEventImp> m_spMainFrame;
};
