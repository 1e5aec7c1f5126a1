/*
 * Answers typed setting lookups from an XML document held in memory. The document comes from a
 * file at construction or from a text given later, and a failed parse leaves it empty. Each getter
 * finds the "value" attribute of the key element inside the section element, parses it, and
 * returns the caller's default when the lookup or the parse yields nothing.
 */
#include "persist/ConfigXMLPersistImp.h"

#include "persist/ConfigValueParse.h"
#include "persist/TextCodec.h"
#include "runtime/ProgramFamily.h"

#include <cstdio>

using kwpersist::Utf8ToWide;
using kwpersist::WideToUtf8;

std::string DefaultConfigFilePath()
{
    return std::string("Config/") + ProgramName() + "_config.xml";
}

CConfigXMLPersistImp::CConfigXMLPersistImp() : CConfigXMLPersistImp(DefaultConfigFilePath()) {}

CConfigXMLPersistImp::CConfigXMLPersistImp(std::string path) : m_strPath(std::move(path))
{
    // A file that is missing or cannot be opened leaves the document empty, so every getter
    // returns its default.
    FILE* probe = std::fopen(m_strPath.c_str(), "rb");
    if (!probe)
        return;
    std::fclose(probe);
    // A file that does not parse whole gives no values at all, not a part of them.
    if (m_doc.LoadFile(m_strPath.c_str()) != tinyxml2::XML_SUCCESS)
        m_doc.Clear();
}

void CConfigXMLPersistImp::LoadFromText(const char* text)
{
    if (!text)
        return;
    // Parsing replaces the whole document, so settings read earlier from the file are not merged
    // with the new text. Null text returns before this and keeps them.
    if (m_doc.Parse(text) != tinyxml2::XML_SUCCESS)
        m_doc.Clear();
}

const char* CConfigXMLPersistImp::FindValue(const wchar_t* section, const wchar_t* key) const
{
    if (!section || !key)
        return nullptr;
    const tinyxml2::XMLNode* root = m_doc.FirstChild();
    if (!root)
        return nullptr;
    // The first element of that name is the one used; a second section or key with the same name
    // is not looked at.
    const tinyxml2::XMLElement* sec = root->FirstChildElement(WideToUtf8(section).c_str());
    if (!sec)
        return nullptr;
    const tinyxml2::XMLElement* item = sec->FirstChildElement(WideToUtf8(key).c_str());
    if (!item)
        return nullptr;
    return item->Attribute("value");
}

double CConfigXMLPersistImp::GetDouble(const wchar_t* section, const wchar_t* key, double def)
{
    return kwpersist::ParseConfigDouble(FindValue(section, key)).value_or(def);
}

int CConfigXMLPersistImp::GetInt(const wchar_t* section, const wchar_t* key, int def)
{
    return kwpersist::ParseConfigInt(FindValue(section, key)).value_or(def);
}

bool CConfigXMLPersistImp::GetBool(const wchar_t* section, const wchar_t* key, bool def)
{
    return kwpersist::ParseConfigBool(FindValue(section, key)).value_or(def);
}

unsigned CConfigXMLPersistImp::GetUInt(const wchar_t* section, const wchar_t* key, unsigned def)
{
    auto v = kwpersist::ParseConfigInt(FindValue(section, key));
    // The text is parsed as a signed int, so "-1" comes out as 4294967295, which
    // ConfigItem::LoadValue casts back to -1. Texts above 2147483647 give the default.
    return v ? static_cast<unsigned>(*v) : def;
}

std::wstring CConfigXMLPersistImp::GetString(const wchar_t* section, const wchar_t* key, std::wstring def)
{
    const char* v = FindValue(section, key);
    // An attribute that is present but empty gives an empty string, not the default.
    return v ? Utf8ToWide(v) : def;
}
