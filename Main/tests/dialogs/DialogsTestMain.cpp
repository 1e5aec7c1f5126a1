// GoogleTest driver with a Qt application, so the dialog tests can drive real widgets.
#include "Main/MessageBoxImp.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "persist/LanguagePack.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The English pack of the program directory, wherever the run starts.
    g_nLanguage = 0;
    SetLanguagePackDir(QString::fromUtf8(KW_BIN_DIR).toStdWString());
    InstallMessageBox();
    dlgtest::UseBuiltSkin();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
