// Small stateless helpers: calendar dates, the resources folder of a path, and
// a set of 128 flags. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// (valid, leap): leap for years divisible by 400, or by 4 and not by 100.
std::pair<bool, bool> IsValidDate(int year, int month, int day);

// The path cut after its last "/" with "Resources" appended.
std::string GetResourcesDir(const std::wstring& path);
std::wstring GetResourcesDirW(const std::wstring& path);

// 128 flags in 128 bytes; flag n uses bit n mod 4 of word n / 4.
struct VX_FLAG_SET {
    uint32_t words[32];
};
void FlagSetZero(VX_FLAG_SET* set);
// Flags outside 0-127 are never set; Set and Clear return n / 4, or -1 for them.
bool FlagSetTest(const VX_FLAG_SET* set, int n);
int FlagSetSet(VX_FLAG_SET* set, int n);
int FlagSetClear(VX_FLAG_SET* set, int n);
