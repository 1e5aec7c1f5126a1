// Settings reader over the XML configuration file. GUI thread only.
#pragma once

#include "persist/IConfigPersistent.h"

#include <tinyxml2.h>

#include <string>

class CConfigXMLPersistImp : public IConfigPersistent {
public:
    // Reads "Config/<Program>_config.xml" relative to the current directory.
    CConfigXMLPersistImp();
    // Reads the given file (UTF-8 path).
    explicit CConfigXMLPersistImp(std::string path);

    double GetDouble(const wchar_t* section, const wchar_t* key, double def) override;
    int GetInt(const wchar_t* section, const wchar_t* key, int def) override;
    bool GetBool(const wchar_t* section, const wchar_t* key, bool def) override;
    unsigned GetUInt(const wchar_t* section, const wchar_t* key, unsigned def) override;
    std::wstring GetString(const wchar_t* section, const wchar_t* key, std::wstring def) override;
    void LoadFromText(const char* text) override;

    const std::string& GetPath() const { return m_strPath; }

private:
    // The "value" attribute of the key element, or null when any step finds nothing.
    const char* FindValue(const wchar_t* section, const wchar_t* key) const;

    tinyxml2::XMLDocument m_doc;
    std::string m_strPath;
};

// "Config/" + ProgramName() + "_config.xml".
std::string DefaultConfigFilePath();
