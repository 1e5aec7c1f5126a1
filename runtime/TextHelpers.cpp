#include "runtime/TextHelpers.h"

#include "runtime/IPv6Text.h"

#include <climits>
#include <cstdarg>
#include <cstring>
#include <cwchar>

namespace {

bool IsAlnum(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

} // namespace

void CopyToFixedBuffer(char* dst, int size, const char* src)
{
    if (!dst || size <= 0)
        return;
    std::memset(dst, 0, static_cast<size_t>(size));
    if (!src)
        return;
    size_t n = strnlen(src, static_cast<size_t>(size - 1));
    std::memcpy(dst, src, n);
}

int FormatTextW(wchar_t* buffer, size_t count, const wchar_t* format, ...)
{
    if (!buffer || count == 0 || !format)
        return 0;
    va_list args;
    va_start(args, format);
    int n = std::vswprintf(buffer, count, format, args);
    va_end(args);
    if (n < 0) {
        // Too long: vswprintf leaves the buffer undefined, so cut it cleanly.
        buffer[count - 1] = L'\0';
        return static_cast<int>(std::wcslen(buffer));
    }
    return n;
}

int FormatIntToText(int value, wchar_t* buffer)
{
    return FormatTextW(buffer, 64, L"%d", value);
}

int ParseDecimalW(const wchar_t* text, int* out, int maxDigits)
{
    if (!text || !out || !(text[0] >= L'0' && text[0] <= L'9'))
        return 0;
    long long value = 0;
    for (int i = 0; i < maxDigits && text[i]; ++i) {
        if (!(text[i] >= L'0' && text[i] <= L'9')) {
            *out = static_cast<int>(value);
            return 0;
        }
        value = value * 10 + (text[i] - L'0');
        if (value > INT_MAX)
            value = INT_MAX;
    }
    *out = static_cast<int>(value);
    return 1;
}

int ToUpperAscii(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return static_cast<int>(text.size());
}

std::string UpperAscii(std::string text)
{
    ToUpperAscii(text);
    return text;
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

int IsAlnumTextW(const wchar_t* text, int count)
{
    if (count > 0 && !text)
        return 0;
    for (int i = 0; i < count; ++i)
        if (!IsAlnum(text[i]))
            return 0;
    return 1;
}

int IsIdentifierText(const char* text, int len)
{
    if (len > 0 && !text)
        return 0;
    for (int i = 0; i < len; ++i)
        if (!IsAlnum(static_cast<unsigned char>(text[i])) && text[i] != '_')
            return 0;
    return 1;
}

bool IsHostNameText(const std::string& name)
{
    if (name.empty())
        return false;
    for (char c : name)
        if (!IsAlnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_')
            return false;
    return true;
}

std::string GetFileNameFromPath(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int BytesToHexText(const std::string& text, char* out, size_t outSize)
{
    if (!out || outSize == 0)
        return 0;
    static const char kDigits[] = "0123456789abcdef";
    size_t bytes = text.size();
    if (bytes > (outSize - 1) / 2)
        bytes = (outSize - 1) / 2;
    for (size_t i = 0; i < bytes; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        out[2 * i] = kDigits[b >> 4];
        out[2 * i + 1] = kDigits[b & 0x0F];
    }
    out[2 * bytes] = '\0';
    return static_cast<int>(2 * bytes);
}

int HexTextToBytes(const std::string& hex, unsigned char* out, size_t outSize)
{
    if (!out)
        return 0;
    size_t n = 0;
    for (; n < hex.size() / 2 && n < outSize; ++n) {
        const int hi = HexDigitValue(hex[2 * n]);
        const int lo = HexDigitValue(hex[2 * n + 1]);
        if (hi < 0 || lo < 0)
            break;
        out[n] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return static_cast<int>(n);
}

std::string ShownDeviceText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20)
            continue;
        // U+202A-202E are E2 80 AA-AE; U+2066-2069 are E2 81 A6-A9.
        if (c == 0xE2 && i + 2 < text.size()) {
            const unsigned char b1 = static_cast<unsigned char>(text[i + 1]);
            const unsigned char b2 = static_cast<unsigned char>(text[i + 2]);
            if ((b1 == 0x80 && b2 >= 0xAA && b2 <= 0xAE) || (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9)) {
                i += 2;
                continue;
            }
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}
