#include "Main/SaveSettings.h"

#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"

#include <string>

bool SaveSettingsOrTell(void* parentWnd)
{
    if (g_UIConfig.Save())
        return true;
    const wchar_t* key = g_UIConfig.GetLastSaveResult() == SaveFileResult::ReadOnly
                             ? L"The settings file is read-only, so the settings were not saved."
                             : L"The settings file could not be written, so the settings were not saved.";
    const std::wstring text = Translate(key);
    const std::wstring title = Translate(L"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), parentWnd, 0, nullptr);
    return false;
}
