#include "TestFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

CTestDir::CTestDir()
{
    if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
        m_hadConfig = true;
        m_oldConfig = v;
    }
    if (const char* v = std::getenv("XDG_DATA_HOME")) {
        m_hadData = true;
        m_oldData = v;
    }
    setenv("XDG_CONFIG_HOME", Path("xdg-config").c_str(), 1);
    setenv("XDG_DATA_HOME", Path("xdg-data").c_str(), 1);
}

CTestDir::~CTestDir()
{
    if (m_hadConfig)
        setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    if (m_hadData)
        setenv("XDG_DATA_HOME", m_oldData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

std::string CTestDir::Path(const std::string& name) const
{
    std::string base = m_dir.path().toStdString();
    return name.empty() ? base : base + "/" + name;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}
