#include "variant/QOM/QOMDeviceType.h"

int IsQOMDeviceType(std::string type)
{
    for (char& c : type)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    static const char* const kCodes[] = {"ZUM", "ZIV", "ZOR", "VOQ"};
    for (const char* code : kCodes)
        if (type.find(code) != std::string::npos)
            return 1;
    return 0;
}
