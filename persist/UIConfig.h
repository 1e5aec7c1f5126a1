// The global settings object. Load and Save run on the GUI thread; members are
// read and written directly by their users (workers read single ints only).
#pragma once

#include "persist/ConfigItem.h"
#include "platform/AtomicSave.h"

#include <string>
#include <vector>

class IConfigPersistent;

class CUIConfig {
public:
    CUIConfig();
    ~CUIConfig();
    CUIConfig(const CUIConfig&) = delete;
    CUIConfig& operator=(const CUIConfig&) = delete;

    // Takes ownership of the reader.
    void SetPersist(IConfigPersistent* reader);
    // The file Save writes; "Config/<Program>_config.xml" unless set.
    void SetFilePath(const std::string& path);
    const std::string& GetFilePath() const;

    // Registers the settings (once) and reads each from the reader.
    void Load();
    // The last Load found a usable value for the bool setting key (false for other kinds).
    bool IsStored(const wchar_t* key) const;
    // Rewrites the whole file; false when it could not be written (the old file is then kept).
    bool Save();
    // How the last Save ended (ReadOnly: the file may not be written and was left as it is).
    SaveFileResult GetLastSaveResult() const { return m_eLastSave; }

    std::wstring User;
    std::wstring Password;
    std::wstring LoginIp;
    std::wstring SearchIpS;
    int Port = 0;
    std::wstring SearchIpE;
    int IpTypeFilter = 0;
    int DevTypeFilter = 0;
    int SDKMethod = 0;
    bool SearchBoadcast = false;
    bool SearchByIp = false;
    int Language = 0;
    int nUpdateTimeout_Minute = 0;
    int nUpdateWaittime_Sec = 0;
    int BroadcastPort = 0;

private:
    void RegisterItems();
    void AddStringItem(const wchar_t* key, std::wstring* target, const std::wstring& def, bool bProtected = false);
    void AddBoolItem(const wchar_t* key, bool* target, bool def);
    void AddIntItem(const wchar_t* key, int* target, int def, int scale, int min, int max);
    // The file's text as Save writes it; false when a secret cannot be protected.
    bool BuildDocument(std::string& out) const;

    IConfigPersistent* m_pPersist = nullptr;
    std::vector<ConfigItem*> m_vecItems;
    mutable std::string m_strFilePath;
    SaveFileResult m_eLastSave = SaveFileResult::Ok;
};

// The one settings object of the program.
extern CUIConfig g_UIConfig;
