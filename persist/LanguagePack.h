// Language packs: the text for an English key in the active language.
// Translate may be called from any thread; the table is loaded once, under a lock.
#pragma once

#include <map>
#include <mutex>
#include <string>

// Language index, set by main from the Language setting before the first Translate.
// 0 English, 1 Simplified Chinese.
extern int g_nLanguage;

// The program directory the packs are read from (<dir>/Lang/<Program>_Lang_<n>.xml).
void SetLanguagePackDir(const std::wstring& appDir);

// The text for key, or key itself. The result stays valid until four further
// calls of Translate (SdkErrorText included); texts are cut to 1023 characters.
const wchar_t* Translate(const wchar_t* key);

// One language pack with its lookup table and result buffers. The global
// Translate uses one instance; tests use their own.
class CLanguagePack {
public:
    static constexpr int kBufferCount = 5;
    static constexpr int kBufferChars = 1024;

    // file: the pack's path, read on the first lookup (and retried until it loads).
    explicit CLanguagePack(std::string file = std::string());
    void SetFile(const std::string& file);
    const wchar_t* Translate(const wchar_t* key);
    bool IsLoaded();

private:
    void TryLoad();

    std::mutex m_lock;
    std::string m_strFile;
    std::map<std::wstring, std::wstring> m_table;
    bool m_bLoaded = false;
    int m_nIndex = 0;
    wchar_t m_buffers[kBufferCount][kBufferChars] = {};
};

// "<appDir>/Lang/<Program>_Lang_<language>.xml" in UTF-8 ("." when appDir is empty).
std::string LanguagePackPath(const std::wstring& appDir, int language);
