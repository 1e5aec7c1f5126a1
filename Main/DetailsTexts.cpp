#include "Main/DetailsTexts.h"

#include <cstdio>
#include <cstring>

std::string FixedFieldText(const char* field, size_t size)
{
    const void* end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

std::string DetailsVersionText(const std::string& version, bool keepLeadingV)
{
    if (version.empty())
        return std::string();
    if (keepLeadingV && (version[0] == 'V' || version[0] == 'v'))
        return version;
    return "V" + version;
}

std::string DetailsBuildDateText(uint32_t buildDate)
{
    if (buildDate == 0)
        return std::string();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(buildDate >> 16),
                  static_cast<int>((buildDate >> 8) & 0xFF), static_cast<int>(buildDate & 0xFF));
    return text;
}
