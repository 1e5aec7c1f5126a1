// Fixed-width text fields of device records: read with their field width, written zero-terminated.
#pragma once

#include "sdk/include/KwSearchRecord.h"

#include <cstring>
#include <string>

// The text of a field that may lack its terminator.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

inline std::string FieldText(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

// Zero-fills the field and copies at most N - 1 bytes of text into it.
template <size_t N>
void SetFieldText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

inline void SetFieldText(char* field, size_t width, const char* text, size_t textWidth)
{
    std::memset(field, 0, width);
    size_t n = strnlen(text, textWidth);
    std::memcpy(field, text, n < width - 1 ? n : width - 1);
}

template <size_t N>
void TerminateField(char (&field)[N])
{
    field[N - 1] = '\0';
}

// Forces a terminator into every text field of a record that came from a device.
inline void TerminateRecordTexts(DEVICE_NET_INFO_EX& r)
{
    TerminateField(r.szIP);
    TerminateField(r.szSubmask);
    TerminateField(r.szGateway);
    TerminateField(r.szMac);
    TerminateField(r.szDeviceType);
    TerminateField(r.szSerialNo);
    TerminateField(r.szSoftwareVersion);
    TerminateField(r.szDetailType);
    TerminateField(r.szUserName);
    TerminateField(r.szPassword);
}
