// Family test used until the variant library defines its own (which then wins):
// a type or model text that contains the family word.
#include "Main/DeviceFamily.h"
#include "variant/Family.h"

#include <cctype>

__attribute__((weak)) bool IsFamilyDeviceType(const std::string& type)
{
    std::string upper = type;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.find(FamilyWord()) != std::string::npos;
}
