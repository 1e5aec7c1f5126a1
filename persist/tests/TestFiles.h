// Small file helpers shared by the persistence tests.
#pragma once

#include <QTemporaryDir>

#include <string>

// A private directory, removed with the object; also pointed to by
// XDG_CONFIG_HOME and XDG_DATA_HOME while it lives.
class CTestDir {
public:
    CTestDir();
    ~CTestDir();
    std::string Path(const std::string& name = std::string()) const;

private:
    QTemporaryDir m_dir;
    std::string m_oldConfig, m_oldData;
    bool m_hadConfig = false, m_hadData = false;
};

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
