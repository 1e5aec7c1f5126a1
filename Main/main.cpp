#include "Main/CAppStartup.h"
#include "Main/CMainFrameEventImp.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char** argv)
{
    qDebug("enter main function.\n");
    int result = 0;
    {
        QApplication app(argc, argv);
        CAppStartup startup;
        startup.Start(app);
        startup.CreateMainFrame(&CMainFrameEventImp::CreateInstance);
        result = QApplication::exec();
        startup.Shutdown();
    }
    (void)result;
    return 0;
}
