// The ZEL family test for the tests, until the variant library gives it; the variant's own
// definition wins when it is linked in.
#include "Main/DeviceFamily.h"

__attribute__((weak)) bool IsFamilyDeviceType(const std::string& type)
{
    std::string upper = type;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper.find("ZEL") != std::string::npos;
}
