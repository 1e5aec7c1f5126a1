// One registered setting: a section and key tied to a typed member of the
// settings object, its default and an optional clamp.
#pragma once

#include <string>

class IConfigPersistent;

struct ConfigItem {
    const wchar_t* section = L"";
    std::wstring key;
    bool* pBool = nullptr;
    int* pInt = nullptr;
    double* pDouble = nullptr;
    std::wstring* pString = nullptr;
    bool bDefault = false;
    int nDefault = 0;
    double dDefault = 0.0;
    std::wstring strDefault;
    int Scale = 0;  // 0: no clamp
    int Min = 0;
    int Max = 0;
    bool bProtected = false;  // a secret, stored only in protected form
    bool bStored = false;     // the last load found a value the reader could take

    // Reads the target from the reader, applying the default and the clamp.
    void LoadValue(IConfigPersistent* reader);
};

// The clamp of an int setting: unsigned 32-bit comparisons against Min and Max
// multiplied by Scale; no clamp when Scale is 0 or Min is not below Max.
int ClampConfigInt(int value, int scale, int min, int max);
