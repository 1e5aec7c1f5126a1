#include "persist/UIConfig.h"

#include "persist/AtomicFile.h"
#include "persist/ConfigValueParse.h"
#include "persist/ConfigXMLPersistImp.h"
#include "persist/IConfigPersistent.h"
#include "persist/ProtectedText.h"
#include "persist/TextCodec.h"

#include <tinyxml2.h>

using kwpersist::WideToUtf8;

CUIConfig g_UIConfig;

namespace {
const wchar_t kSection[] = L"UIConfig";
}

CUIConfig::CUIConfig() = default;

CUIConfig::~CUIConfig()
{
    for (ConfigItem* item : m_vecItems)
        delete item;
    delete m_pPersist;
}

void CUIConfig::SetPersist(IConfigPersistent* reader)
{
    if (reader == m_pPersist)
        return;
    delete m_pPersist;
    m_pPersist = reader;
}

void CUIConfig::SetFilePath(const std::string& path)
{
    m_strFilePath = path;
}

const std::string& CUIConfig::GetFilePath() const
{
    if (m_strFilePath.empty())
        m_strFilePath = DefaultConfigFilePath();
    return m_strFilePath;
}

void CUIConfig::AddStringItem(const wchar_t* key, std::wstring* target, const std::wstring& def, bool bProtected)
{
    auto* item = new ConfigItem;
    item->section = kSection;
    item->key = key;
    item->pString = target;
    item->strDefault = def;
    item->bProtected = bProtected;
    m_vecItems.push_back(item);
}

void CUIConfig::AddBoolItem(const wchar_t* key, bool* target, bool def)
{
    auto* item = new ConfigItem;
    item->section = kSection;
    item->key = key;
    item->pBool = target;
    item->bDefault = def;
    item->Scale = 1;
    item->Min = 0;
    item->Max = 1;
    m_vecItems.push_back(item);
}

void CUIConfig::AddIntItem(const wchar_t* key, int* target, int def, int scale, int min, int max)
{
    auto* item = new ConfigItem;
    item->section = kSection;
    item->key = key;
    item->pInt = target;
    item->nDefault = def;
    item->Scale = scale;
    item->Min = min;
    item->Max = max;
    m_vecItems.push_back(item);
}

void CUIConfig::RegisterItems()
{
    AddStringItem(L"User", &User, L"");
    AddStringItem(L"Password", &Password, L"", true);
    AddStringItem(L"LoginIp", &LoginIp, L"");
    AddIntItem(L"Port", &Port, 37777, 0, 0, 0);
    AddBoolItem(L"SearchBoadcast", &SearchBoadcast, false);
    AddBoolItem(L"SearchByIp", &SearchByIp, false);
    AddStringItem(L"SearchIpS", &SearchIpS, L"");
    AddStringItem(L"SearchIpE", &SearchIpE, L"");
    AddIntItem(L"IpTypeFilter", &IpTypeFilter, 0, 0, 0, 0);
    AddIntItem(L"DevTypeFilter", &DevTypeFilter, 0, 0, 0, 0);
    AddIntItem(L"SDKMethod", &SDKMethod, 0, 0, 0, 0);
    AddIntItem(L"Language", &Language, 0, 0, 0, 0);
    // Clamped to what the user configuration dialog accepts, so a hand-edited
    // file cannot bring in a value the dialog would refuse.
    AddIntItem(L"nUpdateTimeout_Minute", &nUpdateTimeout_Minute, 20, 1, 5, 30);
    AddIntItem(L"nUpdateWaittime_Sec", &nUpdateWaittime_Sec, 30, 1, 5, 30);
    AddIntItem(L"BroadcastPort", &BroadcastPort, 5050, 1, 0, 65535);
}

void CUIConfig::Load()
{
    if (m_vecItems.empty())
        RegisterItems();
    for (ConfigItem* item : m_vecItems)
        item->LoadValue(m_pPersist);
}

bool CUIConfig::IsStored(const wchar_t* key) const
{
    for (const ConfigItem* item : m_vecItems)
        if (item->key == key)
            return item->pBool && item->bStored;
    return false;
}

bool CUIConfig::BuildDocument(std::string& out) const
{
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("Setting");
    doc.InsertEndChild(root);
    std::wstring lastSection;
    tinyxml2::XMLElement* sectionElem = nullptr;
    for (const ConfigItem* item : m_vecItems) {
        if (!sectionElem || lastSection != item->section) {
            sectionElem = doc.NewElement(WideToUtf8(item->section).c_str());
            root->InsertEndChild(sectionElem);
            lastSection = item->section;
        }
        tinyxml2::XMLElement* e = doc.NewElement(WideToUtf8(item->key).c_str());
        sectionElem->InsertEndChild(e);
        if (item->pBool) {
            e->SetAttribute("value", *item->pBool ? 1 : 0);
            e->SetAttribute("Default", item->bDefault ? 1 : 0);
            e->SetAttribute("Min", 0);
            e->SetAttribute("Max", 1);
        } else if (item->pInt) {
            e->SetAttribute("value", *item->pInt);
            e->SetAttribute("Default", item->nDefault);
            e->SetAttribute("Min", item->Min);
            e->SetAttribute("Max", item->Max);
            e->SetAttribute("Scale", item->Scale);
        } else if (item->pDouble) {
            e->SetAttribute("value", kwpersist::FormatConfigDouble(*item->pDouble).c_str());
            e->SetAttribute("Default", kwpersist::FormatConfigDouble(item->dDefault).c_str());
        } else if (item->pString) {
            std::string value = WideToUtf8(*item->pString);
            if (item->bProtected && !value.empty()) {
                auto sealed = kwpersist::ProtectText(value);
                if (!sealed)
                    return false;  // never write a secret in the clear
                value = *sealed;
            }
            e->SetAttribute("value", value.c_str());
            e->SetAttribute("Default", WideToUtf8(item->strDefault).c_str());
        }
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    out.assign(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
    return true;
}

bool CUIConfig::Save()
{
    if (m_vecItems.empty())
        RegisterItems();
    std::string text;
    if (!BuildDocument(text)) {
        m_eLastSave = SaveFileResult::Failed;
        return false;
    }
    m_eLastSave = kwpersist::WriteFileAtomically(GetFilePath(), text);
    return m_eLastSave == SaveFileResult::Ok;
}
