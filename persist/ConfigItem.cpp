/*
 * Moves one setting from a reader into the variable it is tied to. The first target pointer that
 * is set picks the type, in the order bool, int, double, string. Ints then pass the clamp, and
 * protected strings are decrypted before the empty-text default is applied.
 */
#include "persist/ConfigItem.h"

#include "persist/IConfigPersistent.h"
#include "persist/ProtectedText.h"
#include "persist/TextCodec.h"

#include <algorithm>
#include <cstdint>

int ClampConfigInt(int value, int scale, int min, int max)
{
    if (scale == 0 || !(static_cast<uint32_t>(min) < static_cast<uint32_t>(max)))
        return value;
    const uint32_t lo = static_cast<uint32_t>(min) * static_cast<uint32_t>(scale);
    const uint32_t hi = static_cast<uint32_t>(max) * static_cast<uint32_t>(scale);
    const uint32_t v = static_cast<uint32_t>(value);
    // With scale 1000, min 1 and max 10 the range is 1000 to 10000: 500 becomes 1000, while -1
    // compares as 4294967295 and becomes 10000. If the products wrap so that hi is not above lo,
    // taking the smaller of v and hi makes every value lo.
    if (std::min(v, hi) <= lo)
        return static_cast<int>(lo);
    if (v >= hi)
        return static_cast<int>(hi);
    return value;
}

void ConfigItem::LoadValue(IConfigPersistent* reader)
{
    if (!reader)
        return;
    if (pBool) {
        // A value is there when two different defaults give the same answer.
        const bool whenFalse = reader->GetBool(section, key.c_str(), false);
        bStored = whenFalse == reader->GetBool(section, key.c_str(), true);
        *pBool = bStored ? whenFalse : bDefault;
    } else if (pInt) {
        // The default goes through the clamp too, so a default outside the range is also moved
        // into it.
        int v = static_cast<int>(reader->GetUInt(section, key.c_str(), static_cast<unsigned>(nDefault)));
        *pInt = ClampConfigInt(v, Scale, Min, Max);
    } else if (pDouble) {
        *pDouble = reader->GetDouble(section, key.c_str(), dDefault);
    } else if (pString) {
        std::wstring v = reader->GetString(section, key.c_str(), strDefault);
        if (bProtected) {
            const std::string stored = kwpersist::WideToUtf8(v);
            // Text without the protected form is kept as read, so a plain value still loads.
            if (kwpersist::IsProtectedText(stored)) {
                // A value that cannot be decrypted (other user, lost key) reads as empty.
                auto clear = kwpersist::UnprotectText(stored);
                v = clear ? kwpersist::Utf8ToWide(*clear) : std::wstring();
            }
        }
        // Runs after decryption, so a secret that could not be decrypted also falls back to a
        // non-empty default.
        if (v.empty() && !strDefault.empty())
            v = strDefault;
        *pString = v;
    }
}
