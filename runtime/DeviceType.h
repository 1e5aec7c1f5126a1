// Classification of a device's type text into the categories of the device
// list, its filters and the configuration tree. Stateless once the family test
// is set (start-up, before any loop runs); any thread.
#pragma once

#include <functional>
#include <string>

enum {
    DEVICE_CATEGORY_IPC = 1,
    DEVICE_CATEGORY_SD = 2,
    DEVICE_CATEGORY_DVR = 4,
    DEVICE_CATEGORY_NVR = 8,
    DEVICE_CATEGORY_OTHERS = 16,
    DEVICE_CATEGORY_FAMILY = 32,
};

// The family test: does the type text belong to this program's device family?
// By default the program's own family test (set at start-up); tests may
// install another.
bool IsFamilyDeviceType(const std::string& type);
void SetFamilyDeviceTest(std::function<bool(const std::string&)> test);

bool IsZELDeviceType(std::string type);
bool IsIPCDeviceType(std::string type);
bool IsSDDeviceType(std::string type);
bool IsDVRDeviceType(std::string type);
bool IsNVRDeviceType(std::string type);
bool IsYPXDeviceType(std::string type);
bool IsTOWDeviceType(std::string type);
bool IsRAJDeviceType(std::string type);
bool IsPUKDeviceType(std::string type);

// The first category whose word the text contains (1, 2, 4, 8), else 32 for
// the family, else 16.
int GetDeviceCategory(std::string type);
// The same by whole-text equality for 1, 2, 4 and 8; else 32 for the family, else 16.
int GetDeviceCategoryExact(std::string type);
// Both texts contain a word of category 1, 2, 4 or 8; false for any other category.
bool IsSameDeviceCategory(std::string typeA, std::string typeB, int category);
// The reported type unless it is empty or "unknown"; else a short name from the detail type.
std::string GetDisplayDeviceType(std::string reportedType, std::string detailType);
// The category name before name in the order IPC, SD, DVR, NVR, <family>, Others.
std::wstring MapDeviceTypeFilter(std::wstring name);
