/*
 * Converts text in two ways: a built-in UTF-8 coder, used for CP_UTF8 and whenever the locale's
 * code set is UTF-8, and iconv for other local code sets. Both public conversions choose the way
 * through UsesUtf8 and work on counted text, so embedded zero characters are converted like
 * others. The built-in coder treats a wchar_t as a whole code point, not as half of a surrogate
 * pair.
 */
#include "platform/TextConversion.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace {

// Compares without case, hyphens and underscores, so "utf8", "UTF-8" and "utf_8" all match.
bool IsUtf8Name(const std::string& name)
{
    std::string n;
    for (char c : name)
        if (c != '-' && c != '_')
            n += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return n == "UTF8";
}

bool UsesUtf8(UINT codePage)
{
    // Any code page other than CP_UTF8 is treated as the local code set.
    return codePage == CP_UTF8 || IsUtf8Name(LocalCodeSetName());
}

// Appends one code point in one to four bytes. U+20AC takes the three-byte branch: 0xE0 | 2, 0x80
// | 2 and 0x80 | 0x2C give E2 82 AC. Surrogates and values above 0x10FFFF have no UTF-8 form and
// become '?'.
void AppendUtf8(std::string& out, uint32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        out += '?';
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::wstring DecodeUtf8(const unsigned char* s, size_t n)
{
    std::wstring out;
    // Each byte yields at most one wide character, so n is enough.
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        uint32_t c = 0;
        size_t len = 0;
        // The smallest value that needs this sequence length; a smaller decoded value is an
        // overlong form and is rejected. C0 80 decodes to 0, which is below 0x80, and becomes one
        // '?'.
        uint32_t min = 0;
        if (b < 0x80) {
            out += static_cast<wchar_t>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F; len = 2; min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F; len = 3; min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07; len = 4; min = 0x10000;
        } else {
            out += L'?';
            ++i;
            continue;
        }
        size_t k = 1;
        // Stops at the first byte that is no continuation, leaving k as the number of bytes that
        // belonged together.
        for (; k < len && i + k < n && (s[i + k] & 0xC0) == 0x80; ++k)
            c = (c << 6) | (s[i + k] & 0x3F);
        if (k < len || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += L'?';
            // Skips only the bytes consumed, so the one that broke the sequence is decoded afresh:
            // E2 82 41 gives '?' and then 'A'. k is at least 1, so the loop always advances.
            i += k;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += len;
    }
    return out;
}

// Converts through iconv one input unit at a time on failure, writing the
// replacement for every unit that cannot be converted.
std::string IconvRun(const char* to, const char* from, const char* in, size_t inBytes, size_t unit,
                     const char* replacement, size_t replacementBytes)
{
    // A pair of code sets that iconv does not know yields an empty string, without replacements.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string();
    std::string out;
    char buf[1024];
    char* src = const_cast<char*>(in);
    size_t left = inBytes;
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof(buf);
        size_t r = iconv(cd, &src, &left, &dst, &room);
        // iconv also writes what it converted before an error, so the output is kept before the
        // result is examined.
        out.append(buf, static_cast<size_t>(dst - buf));
        if (r != static_cast<size_t>(-1))
            break;
        // The buffer is full; src and left already point past the converted input, so the next
        // round continues with an empty buffer.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: replace one unit and go on.
        out.append(replacement, replacementBytes);
        // The unit is 1 byte for 8-bit input and sizeof(wchar_t) for wide input, which keeps wide
        // input aligned to whole characters.
        size_t skip = unit < left ? unit : left;
        src += skip;
        left -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buf;
    size_t room = sizeof(buf);
    // With no input, iconv writes the closing shift sequence that a stateful code set may need.
    iconv(cd, nullptr, nullptr, &dst, &room);
    out.append(buf, static_cast<size_t>(dst - buf));
    iconv_close(cd);
    return out;
}

} // namespace

std::string LocalCodeSetName()
{
    const char* name = nl_langinfo(CODESET);
    // An empty name falls back to plain ASCII.
    return name && *name ? name : "ANSI_X3.4-1968";
}

std::string WideToMultiByteText(const wchar_t* text, size_t count, UINT codePage)
{
    if (!text || count == 0)
        return std::string();
    if (UsesUtf8(codePage)) {
        std::string out;
        out.reserve(count);
        for (size_t i = 0; i < count; ++i)
            AppendUtf8(out, static_cast<uint32_t>(text[i]));
        return out;
    }
    const char q = '?';
    std::string to = LocalCodeSetName();
    return IconvRun(to.c_str(), "WCHAR_T", reinterpret_cast<const char*>(text), count * sizeof(wchar_t),
                    sizeof(wchar_t), &q, 1);
}

std::wstring MultiByteToWideText(const char* text, size_t count, UINT codePage)
{
    if (!text || count == 0)
        return std::wstring();
    if (UsesUtf8(codePage))
        return DecodeUtf8(reinterpret_cast<const unsigned char*>(text), count);
    const wchar_t q = L'?';
    std::string from = LocalCodeSetName();
    // The output is wide text held as bytes, so the replacement is a whole wchar_t and the length
    // is divided by its size below.
    std::string bytes = IconvRun("WCHAR_T", from.c_str(), text, count, 1, reinterpret_cast<const char*>(&q),
                                 sizeof(wchar_t));
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}
