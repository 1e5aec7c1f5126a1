#include "runtime/DeviceType.h"

#include "runtime/TextHelpers.h"
#include "runtime/ProgramFamily.h"

#include <vector>

namespace {

struct CategoryWords {
    int category;
    const char* words[2];
};

// In test order: a text holding IPC and SD is an IPC, one holding NVR and SD an SD.
const CategoryWords kCategories[] = {
    {DEVICE_CATEGORY_IPC, {"IPC", "IP CAMERA"}},
    {DEVICE_CATEGORY_SD, {"SD", "PTZ"}},
    {DEVICE_CATEGORY_DVR, {"DVR", "QRLX"}},
    {DEVICE_CATEGORY_NVR, {"NVR", "NVS"}},
};

bool Contains(const std::string& upper, const char* word)
{
    return upper.find(word) != std::string::npos;
}

const CategoryWords* Find(int category)
{
    for (const CategoryWords& c : kCategories)
        if (c.category == category)
            return &c;
    return nullptr;
}

bool InCategory(const std::string& upper, const CategoryWords& c)
{
    return Contains(upper, c.words[0]) || Contains(upper, c.words[1]);
}

std::function<bool(const std::string&)>& FamilyTest()
{
    static std::function<bool(const std::string&)> s_test;
    return s_test;
}

} // namespace

bool IsFamilyDeviceType(const std::string& type)
{
    if (FamilyTest())
        return FamilyTest()(type);
    return IsProgramFamilyType(type);
}

void SetFamilyDeviceTest(std::function<bool(const std::string&)> test)
{
    FamilyTest() = std::move(test);
}

bool IsZELDeviceType(std::string type) { return Contains(UpperAscii(std::move(type)), "ZEL"); }
bool IsIPCDeviceType(std::string type) { return InCategory(UpperAscii(std::move(type)), *Find(DEVICE_CATEGORY_IPC)); }
bool IsSDDeviceType(std::string type) { return InCategory(UpperAscii(std::move(type)), *Find(DEVICE_CATEGORY_SD)); }
bool IsDVRDeviceType(std::string type) { return InCategory(UpperAscii(std::move(type)), *Find(DEVICE_CATEGORY_DVR)); }
bool IsNVRDeviceType(std::string type) { return InCategory(UpperAscii(std::move(type)), *Find(DEVICE_CATEGORY_NVR)); }
bool IsYPXDeviceType(std::string type) { return Contains(UpperAscii(std::move(type)), "YPX"); }
bool IsTOWDeviceType(std::string type) { return Contains(UpperAscii(std::move(type)), "TOW"); }
bool IsRAJDeviceType(std::string type) { return Contains(UpperAscii(std::move(type)), "RAJ"); }

bool IsPUKDeviceType(std::string type)
{
    const std::string u = UpperAscii(std::move(type));
    return Contains(u, "PUK") || Contains(u, "PUM");
}

int GetDeviceCategory(std::string type)
{
    const std::string u = UpperAscii(type);
    for (const CategoryWords& c : kCategories)
        if (InCategory(u, c))
            return c.category;
    return IsFamilyDeviceType(type) ? DEVICE_CATEGORY_FAMILY : DEVICE_CATEGORY_OTHERS;
}

int GetDeviceCategoryExact(std::string type)
{
    const std::string u = UpperAscii(type);
    for (const CategoryWords& c : kCategories)
        if (u == c.words[0] || u == c.words[1])
            return c.category;
    return IsFamilyDeviceType(type) ? DEVICE_CATEGORY_FAMILY : DEVICE_CATEGORY_OTHERS;
}

bool IsSameDeviceCategory(std::string typeA, std::string typeB, int category)
{
    const CategoryWords* c = Find(category);
    return c && InCategory(UpperAscii(std::move(typeA)), *c) && InCategory(UpperAscii(std::move(typeB)), *c);
}

std::string GetDisplayDeviceType(std::string reportedType, std::string detailType)
{
    if (!reportedType.empty() && reportedType != "unknown")
        return reportedType;
    const std::string u = UpperAscii(detailType);
    struct Rule {
        const char* word;
        const char* name;
    };
    static const Rule kRules[] = {{"IPC", "IPC"}, {"IP CAMERA", "IPC"}, {"DVR", "DVR"}, {"NVR", "NVR"},
                                  {"SD", "SD"},   {"PUM", "PUM"},       {"PUK", "PUK"}};
    for (const Rule& r : kRules)
        if (Contains(u, r.word))
            return r.name;
    return IsFamilyDeviceType(detailType) ? FamilyWord() : "";
}

std::wstring MapDeviceTypeFilter(std::wstring name)
{
    const std::vector<std::wstring> order = {L"IPC", L"SD", L"DVR", L"NVR", FamilyWordW(), L"Others"};
    for (size_t i = 0; i < order.size(); ++i)
        if (name == order[i])
            return i == 0 ? std::wstring() : order[i - 1];
    return L"Others";
}
