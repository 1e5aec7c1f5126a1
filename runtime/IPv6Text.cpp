#include "runtime/IPv6Text.h"
#include "runtime/TextHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const size_t kMaxText = 255;

bool StoreGroup(unsigned char* out, size_t& n, unsigned value)
{
    if (n + 2 > 16)
        return false;
    if (out) {
        out[n] = static_cast<unsigned char>(value >> 8);
        out[n + 1] = static_cast<unsigned char>(value & 0xFF);
    }
    n += 2;
    return true;
}

// Moves the bytes written after the "::" mark to the end and zero-fills the gap.
void ExpandGap(unsigned char* out, size_t n, size_t gap)
{
    size_t tail = n - gap;
    unsigned char tmp[16];
    std::memcpy(tmp, out + gap, tail);
    std::memset(out + gap, 0, 16 - gap);
    std::memcpy(out + 16 - tail, tmp, tail);
}

// Splits at ':'; an empty text gives no groups.
std::vector<std::string> SplitGroups(const std::string& s)
{
    std::vector<std::string> groups;
    if (s.empty())
        return groups;
    size_t pos = 0;
    for (;;) {
        size_t colon = s.find(':', pos);
        groups.push_back(s.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos));
        if (colon == std::string::npos)
            break;
        pos = colon + 1;
    }
    return groups;
}

bool GroupValue(const std::string& g, unsigned* value)
{
    if (g.empty() || g.size() > 4)
        return false;
    unsigned v = 0;
    for (char c : g) {
        int d = HexDigitValue(c);
        if (d < 0)
            return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    *value = v;
    return true;
}

} // namespace

int IsHexDigit(char c)
{
    return HexDigitValue(c) >= 0 ? 1 : 0;
}

int IsDecDigit(char c)
{
    return c >= '0' && c <= '9' ? 1 : 0;
}

int DecDigitValue(char c)
{
    return IsDecDigit(c) ? c - '0' : -1;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsIPv4Mapped(const unsigned char address[16])
{
    if (!address)
        return false;
    for (int i = 0; i < 10; ++i)
        if (address[i] != 0)
            return false;
    return address[10] == 0xFF && address[11] == 0xFF;
}

bool GetMappedIPv4(const unsigned char address[16], uint32_t* ipv4)
{
    if (!IsIPv4Mapped(address) || !ipv4)
        return false;
    std::memcpy(ipv4, address + 12, 4);
    return true;
}

bool ParseIPv4(const char* text, unsigned char out[4])
{
    if (!text)
        return false;
    size_t len = strnlen(text, kMaxText + 1);
    if (len == 0 || len > kMaxText)
        return false;
    int parts = 0;
    int value = 0;
    bool digitBefore = false;
    for (size_t i = 0; i < len; ++i) {
        const char c = text[i];
        if (IsDecDigit(c)) {
            if (!digitBefore) {
                if (++parts > 4)
                    return false;
                value = 0;
            }
            value = value * 10 + (c - '0');
            if (value > 255)
                return false;
            if (out)
                out[parts - 1] = static_cast<unsigned char>(value);
            digitBefore = true;
        } else if (c == '.') {
            if (!digitBefore || parts >= 4)
                return false;
            digitBefore = false;
        } else {
            return false;
        }
    }
    return parts == 4 && digitBefore;
}

bool IsIPv4Text(const char* text)
{
    return ParseIPv4(text, nullptr);
}

bool ParseIPv6(const char* text, unsigned char out[16])
{
    unsigned char scratch[16];
    unsigned char* dst = out ? out : scratch;
    std::memset(dst, 0, 16);
    if (!text)
        return false;
    size_t len = strnlen(text, kMaxText + 1);
    if (len == 0 || len > kMaxText)
        return false;
    size_t i = 0;
    size_t n = 0;
    long gap = -1;
    if (text[0] == ':') {
        if (len < 2 || text[1] != ':')
            return false;
        gap = 0;
        i = 2;
    }
    unsigned value = 0;
    int digits = 0;
    size_t groupStart = i;
    for (; i < len; ++i) {
        const char c = text[i];
        int d = HexDigitValue(c);
        if (d >= 0) {
            if (digits == 0)
                groupStart = i;
            value = value * 16 + static_cast<unsigned>(d);
            ++digits;
            if (value > 0xFFFF)
                return false;
        } else if (c == ':') {
            if (digits > 0) {
                if (i + 1 == len || !StoreGroup(dst, n, value))
                    return false;
                value = 0;
                digits = 0;
            } else {
                if (gap >= 0)
                    return false;
                gap = static_cast<long>(n);
            }
        } else if (c == '.') {
            if (digits == 0 || n + 4 > 16 || !ParseIPv4(text + groupStart, dst + n))
                return false;
            n += 4;
            digits = 0;
            break;
        } else {
            return false;
        }
    }
    if (digits > 0 && !StoreGroup(dst, n, value))
        return false;
    if (gap >= 0) {
        if (n >= 16)
            return false;
        ExpandGap(dst, n, static_cast<size_t>(gap));
    } else if (n != 16) {
        return false;
    }
    if (IsIPv4Mapped(dst))
        std::memcpy(dst, dst + 12, 4);
    return true;
}

bool IsIPv6Text(const char* text)
{
    return ParseIPv6(text, nullptr);
}

bool ParseIPv6WithPrefix(const char* text, unsigned char out[16], unsigned char mask[16])
{
    if (!text || !out)
        return false;
    std::memset(out, 0, 16);
    std::string s(text, strnlen(text, kMaxText + 1));
    size_t slash = s.find('/');
    if (slash != std::string::npos) {
        if (mask) {
            std::memset(mask, 0, 16);
            int p = std::atoi(s.c_str() + slash + 1);
            if (p < 0 || p > 128)
                return false;
            for (int b = 0; b < p / 8; ++b)
                mask[b] = 0xFF;
            if (p % 8)
                mask[p / 8] = static_cast<unsigned char>((0xFF << (8 - p % 8)) & 0xFF);
        }
        s.resize(slash);
    }
    s = LowerAscii(s);
    size_t dbl = s.find("::");
    std::vector<std::string> left, right;
    if (dbl != std::string::npos) {
        if (s.find("::", dbl + 1) != std::string::npos)
            return false;
        left = SplitGroups(s.substr(0, dbl));
        right = SplitGroups(s.substr(dbl + 2));
        if (left.size() + right.size() > 8)
            return false;
    } else {
        left = SplitGroups(s);
        if (left.size() != 8)
            return false;
    }
    size_t n = 0;
    for (const std::string& g : left) {
        unsigned v = 0;
        if (!GroupValue(g, &v) || !StoreGroup(out, n, v))
            return false;
    }
    size_t gap = n;
    for (const std::string& g : right) {
        unsigned v = 0;
        if (!GroupValue(g, &v) || !StoreGroup(out, n, v))
            return false;
    }
    if (dbl != std::string::npos)
        ExpandGap(out, n, gap);
    return true;
}

bool FormatIPv6(const unsigned char address[16], const unsigned char mask[16], char* out, size_t size)
{
    if (!out)
        return false;
    std::memset(out, 0, size);
    if (!address)
        return false;
    std::string groups[8];
    for (int g = 0; g < 8; ++g) {
        char buf[8];
        std::snprintf(buf, sizeof(buf), "%04x", (address[2 * g] << 8) | address[2 * g + 1]);
        groups[g] = buf;
    }
    // The first run of zero groups before the last one; a zero last group
    // right after the run goes into it.
    int first = -1;
    for (int g = 0; g < 7 && first < 0; ++g)
        if (groups[g] == "0000")
            first = g;
    int end = first;
    if (first >= 0) {
        while (end < 7 && groups[end] == "0000")
            ++end;
        if (end == 7 && groups[7] == "0000")
            end = 8;
    }
    auto join = [&groups](int from, int to) {
        std::string r;
        for (int g = from; g < to; ++g) {
            if (g > from)
                r += ':';
            r += groups[g];
        }
        return r;
    };
    std::string text = first < 0 ? join(0, 8) : join(0, first) + "::" + join(end, 8);
    if (mask) {
        int prefix = 0;
        for (int b = 0; b < 16; ++b) {
            unsigned char m = mask[b];
            int bits = 0;
            while (bits < 8 && (m & (0x80 >> bits)))
                ++bits;
            prefix += bits;
            if (bits < 8)
                break;
        }
        text += "/" + std::to_string(prefix);
    }
    if (text.size() + 1 > size)
        return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}
