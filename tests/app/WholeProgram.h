// Runs the real program inside a test process, started as main() starts it: CAppStartup,
// the real main frame and views, the shipped Style.css, skins, language packs and SDK
// stand-ins found from the program directory. One per process; GUI thread only.
#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class CAppStartup;
class CMainFrameEventImp;

struct WholeProgramOptions {
    int nLanguage = 0;        // written to the settings file before start-up
    QString fleetFile;        // copied aside and used as KWSDK_FLEET; empty: the built-in fleet
    int nSpeed = 1;           // KWSDK_SPEED of the stand-in's clock
    int nWidth = 1000;        // main window size once shown
    int nHeight = 700;
    QString extraSettings;    // more key elements of <UIConfig> written to the settings file
};

class CWholeProgram {
public:
    CWholeProgram();
    ~CWholeProgram();
    CWholeProgram(const CWholeProgram&) = delete;
    CWholeProgram& operator=(const CWholeProgram&) = delete;

    // Writes the settings, points the stand-in at the fleet copy, runs start-up and creates
    // the main frame. False with a reason when the window did not come up.
    bool Start(const WholeProgramOptions& options, QString* error);
    // Closes the main window as its close button does and waits until the two-pass close
    // has finished, then shuts the process's loops down. True when it closed in time.
    bool Close(int nTimeoutMs = 20000);

    CMainFrameEventImp* Frame() const { return m_spFrame.get(); }
    const std::shared_ptr<CMainFrameEventImp>& FramePtr() const { return m_spFrame; }
    // The fleet file the stand-in reads and writes back.
    QString FleetPath() const { return m_fleetPath; }

    // Runs the Qt event loop (and with it loop 1) until pred holds or the time is up.
    static bool WaitFor(const std::function<bool()>& pred, int nTimeoutMs = 10000);
    // Runs the event loop for a while, for the screen to settle.
    static void Pump(int nMs);
    // Writes bytes to path, replacing the file; false when it could not be written whole.
    static bool WriteFile(const QString& path, const QByteArray& bytes);
    // A 1 MB firmware image the stand-in accepts, written to path.
    static bool WriteFirmwareImage(const QString& path);
    // The main window as drawn now.
    QImage Grab() const;
    // Saves Grab() as name (".png" added) into $KW_E2E_SCREENSHOT_DIR, or the program
    // directory's "screenshots" folder; returns the path, empty on failure.
    QString SaveScreenshot(const QString& name) const;

private:
    std::unique_ptr<CAppStartup> m_spStartup;
    std::shared_ptr<CMainFrameEventImp> m_spFrame;
    QTemporaryDir m_tempDir;
    QString m_fleetPath;
    bool m_bShutDown = false;
};
