#include "persist/SdkErrorText.h"

#include "persist/LanguagePack.h"

#include <cwchar>

namespace {

struct SdkErrorKey {
    unsigned code;
    const wchar_t* key;
};

const SdkErrorKey kSdkErrorKeys[] = {
    {0x80000002u, L"network error, maybe timeout"},
    {0x8000006Cu, L"network error, maybe timeout"},
    {0x80000015u, L"return data error"},
    {0x80000019u, L"not authorized"},
    {0x80000038u, L"set network config failed"},
    {0x80000056u, L"password error,it has exceeded the limit number of times"},
    {0x80000064u, L"password error"},
    {0x80000096u, L"password error"},
    {0x80000097u, L"password error"},
    {0x80000065u, L"user not exist"},
    {0x80000093u, L"user not exist"},
    {0x80000066u, L"login time out"},
    {0x8000006Bu, L"login time out"},
    {0x80000067u, L"account logged"},
    {0x80000068u, L"acount locked"},
    {0x80000069u, L"acount is blacklisted"},
    {0x8000006Au, L"insufficient resources,the system is busy"},
    {0x8000006Eu, L"exceed the maximum number of connections"},
    {0x8000006Fu, L"only supports the third generation protocol"},
    {0x80000094u, L"user permissions beyond group permissions"},
    {0x80000098u, L"account is being used"},
    {100u, L"Allocate memory failed"},
};

}  // namespace

std::wstring SdkErrorText(unsigned code)
{
    return SdkErrorText(code, [](const wchar_t* key) { return std::wstring(Translate(key)); });
}

std::wstring SdkErrorText(unsigned code, const std::function<std::wstring(const wchar_t* key)>& lookup)
{
    for (const SdkErrorKey& e : kSdkErrorKeys)
        if (e.code == code)
            return lookup(e.key);
    std::wstring text = lookup(L"unknow error, code:");
    wchar_t num[50];
    std::swprintf(num, 50, L" 0x%08X", code);
    return text + num;
}
