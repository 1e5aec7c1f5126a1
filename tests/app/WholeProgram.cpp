#include "tests/app/WholeProgram.h"

#include "Main/CAppStartup.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "ui/VXControls.h"
#include "runtime/ProgramFamily.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QWidget>

namespace {
bool WriteSettings(const QString& appDir, int nLanguage, const QString& extra)
{
    if (!QDir().mkpath(appDir + "/Config"))
        return false;
    QFile f(appDir + "/Config/" + QString::fromUtf8(ProgramName()) + "_config.xml");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = QString("<Setting>\n<UIConfig>\n"
                                 "<Language value=\"%1\" Default=\"0\" Min=\"0\" Max=\"0\" Scale=\"0\"/>\n"
                                 "%2</UIConfig>\n</Setting>\n")
                             .arg(nLanguage)
                             .arg(extra);
    return f.write(text.toUtf8()) > 0;
}

QWidget* MainWidget(CMainFrameEventImp* frame)
{
    return frame ? dynamic_cast<QWidget*>(frame->GetMainWindow()) : nullptr;
}
} // namespace

CWholeProgram::CWholeProgram() = default;

CWholeProgram::~CWholeProgram()
{
    if (m_spStartup && !m_bShutDown)
        Close(5000);
}

bool CWholeProgram::Start(const WholeProgramOptions& options, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_spStartup)
        return fail("the program runs already");
    if (!m_tempDir.isValid())
        return fail("no temporary directory");

    const QString appDir = QCoreApplication::applicationDirPath();
    if (!WriteSettings(appDir, options.nLanguage, options.extraSettings))
        return fail("cannot write the settings file in " + appDir);
    // The settings key and anything else per user stay in the test's own directory.
    qputenv("XDG_CONFIG_HOME", m_tempDir.filePath("config").toLocal8Bit());
    qputenv("KWSDK_SPEED", QByteArray::number(options.nSpeed));
    if (options.fleetFile.isEmpty()) {
        qunsetenv("KWSDK_FLEET");
    } else {
        m_fleetPath = m_tempDir.filePath("fleet.json");
        if (!QFile::copy(options.fleetFile, m_fleetPath))
            return fail("cannot copy the fleet file " + options.fleetFile);
        QFile(m_fleetPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("KWSDK_FLEET", m_fleetPath.toLocal8Bit());
    }

    m_spStartup = std::make_unique<CAppStartup>();
    m_spStartup->Start(*qApp);
    m_spStartup->CreateMainFrame(&CMainFrameEventImp::CreateInstance);
    m_spFrame = m_spStartup->GetMainFrame();
    QWidget* window = MainWidget(m_spFrame.get());
    if (!window)
        return fail("the main window was not created");
    window->resize(options.nWidth, options.nHeight);
    if (!WaitFor([window] { return window->isVisible(); }, 10000))
        return fail("the main window was not shown");
    return true;
}

bool CWholeProgram::Close(int nTimeoutMs)
{
    if (!m_spStartup || m_bShutDown)
        return false;
    bool closed = false;
    if (m_spFrame && m_spFrame->GetToolBarEventImp()) {
        m_spFrame->GetToolBarEventImp()->Dlg_OnCommand(CToolBarEventImp::ID_BTN_CLOSE);
        closed = WaitFor([this] { return m_spFrame->IsClosed(); }, nTimeoutMs);
    }
    m_bShutDown = true;
    m_spFrame.reset();
    m_spStartup->Shutdown();
    return closed;
}

bool CWholeProgram::WaitFor(const std::function<bool()>& pred, int nTimeoutMs)
{
    QDeadlineTimer deadline(nTimeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

void CWholeProgram::Pump(int nMs)
{
    WaitFor([] { return false; }, nMs);
}

QImage CWholeProgram::Grab() const
{
    QWidget* window = MainWidget(m_spFrame.get());
    return window ? window->grab().toImage() : QImage();
}

QString CWholeProgram::SaveScreenshot(const QString& name) const
{
    QString dir = QString::fromLocal8Bit(qgetenv("KW_E2E_SCREENSHOT_DIR"));
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    const QImage image = Grab();
    return !image.isNull() && image.save(path) ? path : QString();
}

bool CWholeProgram::WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool CWholeProgram::WriteFirmwareImage(const QString& path)
{
    QByteArray content(1024 * 1024, 'Z');
    content[0] = 'K';
    content[1] = 'W';
    return WriteFile(path, content);
}
