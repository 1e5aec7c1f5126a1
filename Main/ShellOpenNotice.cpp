#include "Main/ShellOpenNotice.h"

#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"

#include <string>

std::wstring ShellOpenFailureText(const QString& target, bool webPage, ShellOpenFailure why)
{
    const wchar_t* key = L"The desktop could not open it:";
    if (why == ShellOpenFailure::Missing)
        key = L"It does not exist:";
    else if (why == ShellOpenFailure::NoApplication)
        key = webPage ? L"The web page could not be opened, because no web browser is set up on this computer:"
                      : L"The file could not be opened, because no application for it is set up on this computer:";
    return std::wstring(Translate(key)) + L"\n" + target.toStdWString();
}

void InstallShellOpenNotice()
{
    SetShellOpenFailureNotice([](const QString& target, bool webPage, ShellOpenFailure why) {
        const std::wstring text = ShellOpenFailureText(target, webPage, why);
        const std::wstring title = Translate(L"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), nullptr, 0, nullptr);
    });
}
