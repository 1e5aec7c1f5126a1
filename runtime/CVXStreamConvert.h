// A text holder that keeps a wide string and its 8-bit conversion side by side.
// Not synchronised: one object belongs to one thread at a time.
#pragma once

#include "platform/WinTypes.h"

#include <string>

namespace VX_SOFT_BASE {

class CVXStreamConvert {
public:
    CVXStreamConvert();
    CVXStreamConvert(const wchar_t* text, UINT codePage);
    CVXStreamConvert(const char* text, UINT codePage);
    virtual ~CVXStreamConvert();

    CVXStreamConvert(const CVXStreamConvert&) = delete;
    CVXStreamConvert& operator=(const CVXStreamConvert&) = delete;

    // Both convert again; pointers obtained before stay invalid afterwards.
    char* WideToMultiByte(const wchar_t* text, UINT codePage);
    wchar_t* MultiByteToWide(const char* text, UINT codePage);

    char* GetMultiByte() { return m_pMultiByte; }
    wchar_t* GetWideChar() { return m_pWideChar; }
    std::string GetStdString() const;
    std::wstring GetStdWString() const;
    void Release();

private:
    char* m_pMultiByte;
    wchar_t* m_pWideChar;
};

} // namespace VX_SOFT_BASE
