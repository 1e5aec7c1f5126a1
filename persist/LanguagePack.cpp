#include "persist/LanguagePack.h"

#include "persist/TextCodec.h"
#include "runtime/ProgramFamily.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cwchar>

int g_nLanguage = 1;

namespace {

std::mutex g_dirLock;
std::wstring g_appDir;

CLanguagePack& GlobalPack()
{
    static CLanguagePack pack;
    return pack;
}

}  // namespace

void SetLanguagePackDir(const std::wstring& appDir)
{
    std::lock_guard<std::mutex> guard(g_dirLock);
    g_appDir = appDir;
}

std::string LanguagePackPath(const std::wstring& appDir, int language)
{
    // Before the program directory is known, the working directory stands in for it.
    const std::string dir = appDir.empty() ? std::string(".") : kwpersist::WideToUtf8(appDir);
    return dir + "/Lang/" + ProgramName() + "_Lang_" + std::to_string(language) + ".xml";
}

const wchar_t* Translate(const wchar_t* key)
{
    CLanguagePack& pack = GlobalPack();
    if (!pack.IsLoaded()) {
        std::wstring dir;
        {
            std::lock_guard<std::mutex> guard(g_dirLock);
            dir = g_appDir;
        }
        pack.SetFile(LanguagePackPath(dir, g_nLanguage));
    }
    return pack.Translate(key);
}

CLanguagePack::CLanguagePack(std::string file) : m_strFile(std::move(file)) {}

void CLanguagePack::SetFile(const std::string& file)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_bLoaded)
        m_strFile = file;
}

bool CLanguagePack::IsLoaded()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bLoaded;
}

void CLanguagePack::TryLoad()
{
    if (m_bLoaded || m_strFile.empty())
        return;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(m_strFile.c_str()) != tinyxml2::XML_SUCCESS)
        return;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root)
        return;
    m_bLoaded = true;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        const char* value = e->Attribute("value");
        if (name && value)
            m_table[kwpersist::Utf8ToWide(name)] = kwpersist::Utf8ToWide(value);
    }
}

const wchar_t* CLanguagePack::Translate(const wchar_t* key)
{
    if (!key)
        key = L"";
    std::lock_guard<std::mutex> guard(m_lock);
    TryLoad();
    const wchar_t* text = key;
    size_t len = 0;
    auto it = m_table.find(key);
    if (it != m_table.end()) {
        text = it->second.c_str();
        len = it->second.size();
    } else {
        len = std::wcslen(key);
    }
    len = std::min(len, static_cast<size_t>(kBufferChars - 1));
    wchar_t* out = m_buffers[m_nIndex];
    std::wmemcpy(out, text, len);
    out[len] = L'\0';
    m_nIndex = (m_nIndex + 1) % kBufferCount;
    return out;
}
