// Text, number and path helpers shared by views and workers. Stateless; any
// thread. Every write into a caller's buffer is bounded by the size given and,
// for text, zero-terminated.
#pragma once

#include <cstddef>
#include <string>

// Zero-fills the size bytes of dst, then copies at most size - 1 characters of
// src, so the field always ends with a terminator. src is read for at most size bytes.
void CopyToFixedBuffer(char* dst, int size, const char* src);

// Formats into count characters (always terminated); the number written.
int FormatTextW(wchar_t* buffer, size_t count, const wchar_t* format, ...);
// The value as "%d" into a buffer of 64 characters; the number written.
int FormatIntToText(int value, wchar_t* buffer);

// 1 and the value of the first maxDigits characters (fewer when the text ends)
// when they are all digits; 0 otherwise, with out holding the digits read so far.
int ParseDecimalW(const wchar_t* text, int* out, int maxDigits);
// a-z become A-Z in place; the length.
int ToUpperAscii(std::string& text);
// The text with a-z as A-Z, or A-Z as a-z; other bytes as they are.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);
// Equal when a-z and A-Z count as the same letters.
bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b);
// 1 when the first count characters are 0-9, a-z or A-Z.
int IsAlnumTextW(const wchar_t* text, int count);
// 1 when the first len characters are 0-9, A-Z, a-z or '_'.
int IsIdentifierText(const char* text, int len);
// Not empty, and only '-', '.', '_', digits and letters.
bool IsHostNameText(const std::string& name);
// A device's UTF-8 text as it may be shown: without C0 control characters (CR, LF, tab and
// the rest) and without the bidirectional embedding, override and isolate controls
// (U+202A-202E, U+2066-2069), which could make one text look like another.
std::string ShownDeviceText(const std::string& text);
// The text after the last "/"; the whole text when there is none.
std::string GetFileNameFromPath(const std::string& path);

// Each byte as two lower-case hexadecimal digits, then a terminator; writes at
// most outSize bytes (whole bytes only). The number of digits written.
int BytesToHexText(const std::string& text, char* out, size_t outSize);
// Each pair of hexadecimal digits gives one byte (a last odd digit is ignored);
// stops at the first pair that is not hexadecimal and never writes more than
// outSize bytes. No terminator is added. The bytes written.
int HexTextToBytes(const std::string& hex, unsigned char* out, size_t outSize);
