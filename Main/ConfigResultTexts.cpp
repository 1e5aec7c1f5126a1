#include "Main/ConfigResultTexts.h"

#include <iterator>

namespace {

const wchar_t* const kTypeKeys[] = {
    L"Sync PC", L"Manual Sync", L"Auto Reboot", L"Manual Reboot",
    L"Default Device", L"DST Save", L"NTP Save", L"Modify Password",
};

// Results 10 and up: the login failures.
const wchar_t* const kLoginKeys[] = {
    L"Incorrect password.", L"Account doesn't exist.", L"Login over time.",
    L"Account has been registered.", L"Account has been locked.", L"Account is in the blacklist.",
    L"System is busy.", L"Connection failed.",
};
constexpr int kFirstLoginResult = 10;

} // namespace

std::wstring ConfigTypeText(int type, const PackLookup& lookup)
{
    if (type < 0 || type >= static_cast<int>(std::size(kTypeKeys)))
        return std::wstring();
    return lookup(kTypeKeys[type]);
}

std::wstring ConfigResultText(int result, const PackLookup& lookup)
{
    if (result == 1)
        return lookup(L"Success");
    if (result == 2)
        return lookup(L"Login Error");
    const int login = result - kFirstLoginResult;
    if (login >= 0 && login < static_cast<int>(std::size(kLoginKeys)))
        return lookup(kLoginKeys[login]);
    return lookup(L"Fail");
}
