#include "Main/SaveSettings.h"

#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"

#include <string>

bool SaveSettingsOrTell(void* parentWnd)
{
    if (g_UIConfig.Save())
        return true;
    if (g_UIConfig.GetLastSaveResult() == SaveFileResult::ReadOnly) {
        const std::wstring text = Translate(L"The settings file is read-only, so the settings were not saved.");
        const std::wstring title = Translate(L"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), parentWnd, 0, nullptr);
    }
    return false;
}
