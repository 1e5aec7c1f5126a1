// The dialog tests' process: English texts from the program directory, wherever the run
// starts, the program's message box and the built skin.
#include "Main/MessageBoxImp.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "persist/LanguagePack.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

class CDialogsTestProcess : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_nLanguage = 0;
        SetLanguagePackDir(QString::fromUtf8(KW_BIN_DIR).toStdWString());
        InstallMessageBox();
        dlgtest::UseBuiltSkin();
    }
};

const auto* const g_process = ::testing::AddGlobalTestEnvironment(new CDialogsTestProcess);

}  // namespace
