// UTF-8 <-> wide text conversion used by the persistence layer.
#pragma once

#include <cstdint>
#include <string>

namespace kwpersist {

// Invalid sequences become U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);
std::string WideToUtf8(const wchar_t* text);
// Appends the UTF-8 form of one code point (at most U+10FFFF, no surrogate).
void AppendUtf8(std::string& out, uint32_t cp);
// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(const std::string& text);

// Copies at most size - 1 bytes of text into out, never splitting a UTF-8
// character, and zero-fills the rest of the field.
void CopyUtf8Field(char* out, size_t size, const std::string& text);

}  // namespace kwpersist
