#include "runtime/IPAddress.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A terminated copy of at most size characters of text.
std::string Bounded(const char* text, size_t size)
{
    if (!text)
        return std::string();
    return std::string(text, strnlen(text, size));
}

void WriteSlot(char* slot, const char* text, size_t maxChars)
{
    std::memset(slot, 0, IP_SLOT_SIZE);
    size_t n = strnlen(text, maxChars);
    std::memcpy(slot, text, n);
}

void WriteDotted(char* slot, int o1, int o2, int o3, int o4)
{
    std::memset(slot, 0, IP_SLOT_SIZE);
    std::snprintf(slot, IP_SLOT_SIZE, "%d.%d.%d.%d", o1, o2, o3, o4);
}

bool ScanDotted(const std::string& text, int o[4])
{
    return std::sscanf(text.c_str(), "%d.%d.%d.%d", &o[0], &o[1], &o[2], &o[3]) == 4;
}

bool ScanValid(const std::string& text, int o[4])
{
    char rest[2] = {0, 0};
    // "%1s" is enough to tell whether anything but blanks follows.
    int n = std::sscanf(text.c_str(), "%3d.%3d.%3d.%3d%1s", &o[0], &o[1], &o[2], &o[3], rest);
    if (n != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        if (o[i] < 0 || o[i] > 255)
            return false;
    return true;
}

} // namespace

int IPTextToInt(const std::string& text)
{
    return static_cast<int>(IPTextToSortKey(text));
}

uint32_t IPTextToSortKey(const std::string& text)
{
    uint32_t c = 0;
    std::string rest = text;
    size_t dot;
    while ((dot = rest.find('.')) != std::string::npos && dot > 0) {
        c = c * 256u + static_cast<uint32_t>(std::atoi(rest.substr(0, dot).c_str()));
        rest = rest.substr(dot + 1);
    }
    return c * 256u + static_cast<uint32_t>(std::atoi(rest.c_str()));
}

bool IPTextLess(const std::string& a, const std::string& b)
{
    return IPTextToSortKey(a) < IPTextToSortKey(b);
}

std::string IPTextPaddedKey(const std::string& text)
{
    std::string key;
    key.reserve(text.size() + 8);
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        const size_t end = dot == std::string::npos ? text.size() : dot;
        if (end - start < 3)
            key.append(3 - (end - start), '0');
        key.append(text, start, end - start);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return key;
}

bool TryIPTextToUInt(const std::string& text, uint32_t* address)
{
    uint32_t value = 0;
    size_t pos = 0;
    for (int part = 0; part < 3; ++part) {
        size_t dot = text.find('.', pos);
        if (dot == std::string::npos)
            return false;
        value |= (static_cast<uint32_t>(std::atoi(text.substr(pos, dot - pos).c_str())) & 0xFFu) << (24 - 8 * part);
        pos = dot + 1;
    }
    if (pos >= text.size())
        return false;
    value |= static_cast<uint32_t>(std::atoi(text.substr(pos).c_str())) & 0xFFu;
    if (address)
        *address = value;
    return true;
}

unsigned IPTextToUInt(const std::string& text)
{
    uint32_t value = 0;
    return TryIPTextToUInt(text, &value) ? value : 0xFFFFFFFFu;
}

int IsSameSubnet(const std::string& ip, const std::string& mask, const std::string& gateway)
{
    uint32_t i = 0, m = 0, g = 0;
    // 255.255.255.255 is a valid mask or gateway; only unreadable text fails.
    if (!TryIPTextToUInt(ip, &i) || !TryIPTextToUInt(mask, &m) || !TryIPTextToUInt(gateway, &g))
        return 0;
    return (i & m) == (g & m) ? 1 : 0;
}

int FillIPRange(const char* start, int count, char (*slots)[IP_SLOT_SIZE])
{
    if (!start || !slots || count <= 0)
        return 1;
    const std::string text = Bounded(start, IP_SLOT_SIZE - 1);
    int scanned[4] = {0, 0, 0, 0};
    WriteSlot(slots[0], text.c_str(), 15);
    if (!ScanDotted(text, scanned))
        return 1;
    // Wide enough that a part read as INT_MAX still counts up without overflow.
    long long o[4] = {scanned[0], scanned[1], scanned[2], scanned[3]};
    for (int i = 1; i < count; ++i) {
        if (++o[3] >= 256) {
            o[3] = 0;
            if (++o[2] >= 256) {
                o[2] = 0;
                if (++o[1] >= 256) {
                    o[1] = 0;
                    if (o[0] + 1 >= 256)
                        break;
                    ++o[0];
                }
            }
        }
        WriteDotted(slots[i], static_cast<int>(o[0]), static_cast<int>(o[1]), static_cast<int>(o[2]),
                    static_cast<int>(o[3]));
    }
    return 1;
}

int AddToIPAddress(const char* start, int offset, char slot[IP_SLOT_SIZE], int keepStart)
{
    if (!slot)
        return 1;
    const std::string text = Bounded(start, IP_SLOT_SIZE - 1);
    if (keepStart) {
        WriteSlot(slot, text.c_str(), IP_SLOT_SIZE - 1);
        return 1;
    }
    if (offset == 0) {
        WriteSlot(slot, text.c_str(), 15);
        return 1;
    }
    int o[4] = {0, 0, 0, 0};
    ScanDotted(text, o);
    long long v[4] = {o[0], o[1], o[2], o[3] + static_cast<long long>(offset)};
    for (int i = 3; i > 0; --i) {
        if (v[i] > 255) {
            v[i - 1] += v[i] / 256;
            v[i] %= 256;
        }
    }
    if (v[0] > 255)
        v[0] = 255;
    WriteDotted(slot, static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
    return 1;
}

bool IsValidIPv4Text(const char* text, size_t size)
{
    return IsValidIPv4Text(Bounded(text, size));
}

bool IsValidIPv4Text(const std::string& text)
{
    int o[4];
    return ScanValid(text, o);
}

bool IsValidHostIPv4Text(const char* text, size_t size)
{
    return IsValidHostIPv4Text(Bounded(text, size));
}

bool IsValidHostIPv4Text(const std::string& text)
{
    int o[4];
    return ScanValid(text, o) && o[3] >= 1 && o[3] <= 254;
}

int IsMacText(const char* text, size_t size)
{
    return IsMacText(Bounded(text, size));
}

int IsMacText(const std::string& text)
{
    if (text.size() != 17)
        return 0;
    for (size_t i = 0; i < 17; ++i) {
        const char c = text[i];
        if (i % 3 == 2) {
            if (c != ':')
                return 0;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return 0;
        }
    }
    return 1;
}
