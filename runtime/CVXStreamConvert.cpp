#include "runtime/CVXStreamConvert.h"

#include "platform/TextConversion.h"

#include <cstring>
#include <cwchar>

namespace VX_SOFT_BASE {

namespace {

char* CopyBytes(const std::string& s)
{
    char* p = new char[s.size() + 1];
    std::memcpy(p, s.data(), s.size());
    p[s.size()] = '\0';
    return p;
}

wchar_t* CopyWide(const wchar_t* s, size_t n)
{
    wchar_t* p = new wchar_t[n + 1];
    std::wmemcpy(p, s, n);
    p[n] = L'\0';
    return p;
}

} // namespace

CVXStreamConvert::CVXStreamConvert() : m_pMultiByte(nullptr), m_pWideChar(nullptr) {}

CVXStreamConvert::CVXStreamConvert(const wchar_t* text, UINT codePage) : CVXStreamConvert()
{
    WideToMultiByte(text, codePage);
}

CVXStreamConvert::CVXStreamConvert(const char* text, UINT codePage) : CVXStreamConvert()
{
    MultiByteToWide(text, codePage);
}

CVXStreamConvert::~CVXStreamConvert()
{
    Release();
}

char* CVXStreamConvert::WideToMultiByte(const wchar_t* text, UINT codePage)
{
    Release();
    if (!text)
        text = L"";
    size_t n = std::wcslen(text);
    m_pWideChar = CopyWide(text, n);
    m_pMultiByte = CopyBytes(WideToMultiByteText(text, n, codePage));
    return m_pMultiByte;
}

wchar_t* CVXStreamConvert::MultiByteToWide(const char* text, UINT codePage)
{
    Release();
    if (!text)
        text = "";
    size_t n = std::strlen(text);
    m_pMultiByte = CopyBytes(std::string(text, n));
    std::wstring wide = MultiByteToWideText(text, n, codePage);
    m_pWideChar = CopyWide(wide.data(), wide.size());
    return m_pWideChar;
}

std::string CVXStreamConvert::GetStdString() const
{
    return m_pMultiByte ? std::string(m_pMultiByte) : std::string();
}

std::wstring CVXStreamConvert::GetStdWString() const
{
    return m_pWideChar ? std::wstring(m_pWideChar) : std::wstring();
}

void CVXStreamConvert::Release()
{
    delete[] m_pMultiByte;
    delete[] m_pWideChar;
    m_pMultiByte = nullptr;
    m_pWideChar = nullptr;
}

} // namespace VX_SOFT_BASE
