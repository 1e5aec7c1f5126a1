#include "Upgrade/UpgradeTexts.h"

namespace {
struct ResultText {
    int code;
    const wchar_t* key;
};

const ResultText kResultTexts[] = {
    {0, L"Success"},
    {1, L"Start to upgrade failed."},
    {2, L"Send file failed."},
    {3, L"Upgrade failed."},
    {4, L"Upgrade timeout."},
    {5, L"Device is offline."},
    {6, L"Upgrade Canceled."},
    {8, L"Incorrect password."},
    {9, L"Account doesn't exist."},
    {10, L"Login over time."},
    {11, L"Account has been registered."},
    {12, L"Account has been locked."},
    {13, L"Account is in the blacklist."},
    {14, L"System is busy."},
    {15, L"Connection failed."},
    {16, L"Connection failed."},
    {17, L"Exceeded the maximum connections."},
};
} // namespace

const wchar_t* UpgradeResultTextKey(int code)
{
    for (const ResultText& t : kResultTexts)
        if (t.code == code)
            return t.key;
    return L"Login failed.";
}
