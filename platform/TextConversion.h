// Conversion between wide text and 8-bit code pages.
// CP_UTF8 is UTF-8; CP_ACP is the code set of the process locale (nl_langinfo(CODESET)).
// Characters that the target cannot represent, and input that is not valid in its
// code page, become '?'. Safe to call from any thread.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <string>

std::string WideToMultiByteText(const wchar_t* text, size_t count, UINT codePage);
std::wstring MultiByteToWideText(const char* text, size_t count, UINT codePage);

// The name of the local code set, as iconv knows it ("UTF-8", "ANSI_X3.4-1968", ...).
std::string LocalCodeSetName();
