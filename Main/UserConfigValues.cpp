#include "Main/UserConfigValues.h"

namespace {

constexpr unsigned kPortMax = 65535;
constexpr unsigned kMinutesMin = 5;
constexpr unsigned kMinutesMax = 30;

// Unsigned decimal; false for any other character or a value too large to matter.
bool ParseUnsigned(const std::wstring& text, unsigned* value)
{
    unsigned long long v = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - L'0');
        if (v > 0xFFFFFFFFull)
            return false;
    }
    *value = static_cast<unsigned>(v);
    return true;
}

} // namespace

UserConfigCheck CheckUserConfigInput(const std::wstring& port, const std::wstring& timeoutMin,
                                     const std::wstring& waitSec, UserConfigValues* out)
{
    if (port.empty() || timeoutMin.empty() || waitSec.empty())
        return UserConfigCheck::Empty;
    UserConfigValues v;
    if (!ParseUnsigned(port, &v.port) || !ParseUnsigned(timeoutMin, &v.timeoutMin)
        || !ParseUnsigned(waitSec, &v.waitSec))
        return UserConfigCheck::OutOfRange;
    if (v.port > kPortMax || v.timeoutMin < kMinutesMin || v.timeoutMin > kMinutesMax
        || v.waitSec < kMinutesMin || v.waitSec > kMinutesMax)
        return UserConfigCheck::OutOfRange;
    if (out)
        *out = v;
    return UserConfigCheck::Ok;
}
