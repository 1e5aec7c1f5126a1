// Small text helpers of the SDK stand-ins: bounded reads of record texts, IPv4 texts, MACs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kwsdk {

// The text of a fixed-width field: at most width bytes, up to the first zero.
std::string FieldText(const char* field, size_t width);

// Writes text into a fixed-width field, zero-filled and always zero-terminated (cut to width - 1).
void SetFieldText(char* field, size_t width, const std::string& text);

// Strict dotted IPv4: four decimal parts 0..255 of one to three digits, nothing else.
bool ParseIPv4(const std::string& text, uint32_t* value);
bool IsIPv4Text(const std::string& text);

// MAC texts compared ignoring letter case.
bool SameMac(const std::string& a, const std::string& b);

}  // namespace kwsdk

namespace kwsdk {
// A caller's name argument (block name, command), read up to 64 bytes.
inline std::string FieldTextOf(const char* text)
{
    return FieldText(text, 64);
}
}  // namespace kwsdk
