/*
 * Turns setting texts into typed values, with an empty optional for null or unreadable text, so
 * that the caller can put its own default in place. The number parsers read a prefix and ignore
 * what follows, while the bool parser compares the whole text.
 */
#include "persist/ConfigValueParse.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace kwpersist {

std::optional<bool> ParseConfigBool(const char* text)
{
    if (!text)
        return std::nullopt;
    static const char* const kTrue[] = {"true", "yes", "1"};
    static const char* const kFalse[] = {"false", "no", "0"};
    for (const char* t : kTrue)
        if (strcasecmp(text, t) == 0)
            return true;
    for (const char* f : kFalse)
        if (strcasecmp(text, f) == 0)
            return false;
    return std::nullopt;
}

static const char* SkipBlanks(const char* p)
{
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

std::optional<int> ParseConfigInt(const char* text)
{
    if (!text)
        return std::nullopt;
    const char* p = SkipBlanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return std::nullopt;
    long long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + (*p - '0');
        // Checked after every digit, so v cannot overflow however long the text is. The extra one
        // lets 2147483648 through for a minus sign, giving INT_MIN; without the sign the range
        // check below refuses it.
        if (v > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
        ++p;
    }
    if (negative)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

std::optional<double> ParseConfigDouble(const char* text)
{
    if (!text)
        return std::nullopt;
    const char* p = SkipBlanks(text);
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*p == '+')
        ++p;
    double v = 0;
    // Reads a point as the decimal separator whatever the locale. A number out of double's range
    // reports an error and so counts as no value.
    auto res = std::from_chars(p, p + std::strlen(p), v);
    if (res.ec != std::errc())
        return std::nullopt;
    return v;
}

std::string FormatConfigDouble(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%f", value);
    return buf;
}

}  // namespace kwpersist
