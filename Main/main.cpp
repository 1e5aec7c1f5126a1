#include "Main/CAppStartup.h"

#include "Main/CMainFrameEventImp.h"
#include "platform/DebugOutput.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char** argv)
{
    DebugOutputLine("enter main function.");
    int result = 0;
    {
        QApplication app(argc, argv);
        CAppStartup startup;
        startup.Start(app);
        startup.CreateMainFrame(&CMainFrameEventImp::CreateInstance);
        // Without a main window nothing could ever end the event loop.
        if (startup.GetMainFrame() && startup.GetMainFrame()->GetMainWindow())
            result = QApplication::exec();
        else
            qWarning("the main window could not be created");
        startup.Shutdown();
    }
    (void)result;
    return 0;
}
