// Reader of typed settings by section and key.
#pragma once

#include <string>

class IConfigPersistent {
public:
    virtual double GetDouble(const wchar_t* section, const wchar_t* key, double def) = 0;
    virtual int GetInt(const wchar_t* section, const wchar_t* key, int def) = 0;
    virtual bool GetBool(const wchar_t* section, const wchar_t* key, bool def) = 0;
    virtual unsigned GetUInt(const wchar_t* section, const wchar_t* key, unsigned def) = 0;
    virtual std::wstring GetString(const wchar_t* section, const wchar_t* key, std::wstring def) = 0;
    virtual void LoadFromText(const char* text) = 0;
    // The owner deletes the reader through this interface.
    virtual ~IConfigPersistent() = default;
};
