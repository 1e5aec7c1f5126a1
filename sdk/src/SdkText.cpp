#include "sdk/src/SdkText.h"

#include <cstring>

namespace kwsdk {

std::string FieldText(const char* field, size_t width)
{
    if (!field)
        return std::string();
    size_t n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return std::string(field, n);
}

void SetFieldText(char* field, size_t width, const std::string& text)
{
    if (!field || width == 0)
        return;
    std::memset(field, 0, width);
    const size_t n = text.size() < width - 1 ? text.size() : width - 1;
    std::memcpy(field, text.data(), n);
}

bool ParseIPv4(const std::string& text, uint32_t* value)
{
    uint32_t result = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return false;
            ++pos;
        }
        size_t digits = 0;
        uint32_t octet = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 4) {
            octet = octet * 10 + static_cast<uint32_t>(text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || digits > 3 || octet > 255)
            return false;
        result = (result << 8) | octet;
    }
    if (pos != text.size())
        return false;
    if (value)
        *value = result;
    return true;
}

bool IsIPv4Text(const std::string& text)
{
    return ParseIPv4(text, nullptr);
}

bool SameMac(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace kwsdk
