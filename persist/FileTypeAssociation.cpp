#include "persist/FileTypeAssociation.h"

#include "persist/AtomicFile.h"
#include "persist/TextCodec.h"
#include "platform/ModulePath.h"
#include "runtime/TextHelpers.h"

#include <QProcess>
#include <QStringList>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace kwpersist {

namespace {

std::string EnvDir(const char* var, const char* fallback)
{
    const char* v = std::getenv(var);
    if (v && *v == '/')
        return v;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + fallback;
}

std::string DataHome() { return EnvDir("XDG_DATA_HOME", "/.local/share"); }
std::string ConfigHome() { return EnvDir("XDG_CONFIG_HOME", "/.config"); }

bool ReadFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Escapes a value for an XML attribute or text.
std::string XmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A desktop entry string value: backslash, newline, tab and carriage return escaped.
std::string DesktopValue(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string MimePackagePath(const FileTypeNames& n)
{
    return DataHome() + "/mime/packages/" + n.progId + "-" + n.mimeType.substr(n.mimeType.rfind('-') + 1) + ".xml";
}

std::string DesktopPath(const FileTypeNames& n)
{
    return DataHome() + "/applications/" + n.desktopFile;
}

std::string MimeAppsPath()
{
    return ConfigHome() + "/mimeapps.list";
}

std::string MimePackageText(const FileTypeNames& n, const std::string& ext)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "    <mime-type type=\"" + XmlEscape(n.mimeType) + "\">\n"
           "        <comment>" + XmlEscape(n.progId) + "</comment>\n"
           "        <glob pattern=\"*." + XmlEscape(LowerAscii(ext)) + "\"/>\n"
           "    </mime-type>\n"
           "</mime-info>\n";
}

std::string DesktopText(const FileTypeNames& n, const std::string& icon)
{
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=" + DesktopValue(n.progId) + "\n"
                       "Exec=" + DesktopValue(n.execLine) + "\n"
                       "MimeType=" + n.mimeType + ";\n"
                       "NoDisplay=true\n";
    if (!icon.empty())
        text += "Icon=" + DesktopValue(icon) + "\n";
    return text;
}

// The value of key in the [Default Applications] group of a mimeapps.list text.
std::string DefaultApp(const std::string& text, const std::string& key)
{
    std::istringstream in(text);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            inGroup = line == "[Default Applications]";
            continue;
        }
        if (inGroup && line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
    }
    return std::string();
}

// The text with key set in [Default Applications], every other line kept.
std::string SetDefaultApp(const std::string& text, const std::string& key, const std::string& value)
{
    std::istringstream in(text);
    std::string line, out;
    bool inGroup = false, groupSeen = false, written = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            if (inGroup && !written) {
                out += key + "=" + value + "\n";
                written = true;
            }
            inGroup = line == "[Default Applications]";
            groupSeen = groupSeen || inGroup;
            out += line + "\n";
            continue;
        }
        if (inGroup && line.compare(0, key.size() + 1, key + "=") == 0) {
            if (!written)
                out += key + "=" + value + "\n";
            written = true;
            continue;
        }
        out += line + "\n";
    }
    if (!written) {
        if (!groupSeen)
            out += "[Default Applications]\n";
        out += key + "=" + value + "\n";
    }
    return out;
}

// The Exec value of a desktop entry text; empty when it has none.
std::string ExecOf(const std::string& text)
{
    std::istringstream in(text);
    std::string line, exec;
    while (std::getline(in, line))
        if (line.compare(0, 5, "Exec=") == 0)
            exec = line.substr(5);
    return exec;
}

std::string BareExtension(const std::string& ext)
{
    return !ext.empty() && ext[0] == '.' ? ext.substr(1) : ext;
}

void RebuildDatabases()
{
    // Programs started with an argument list; no shell is involved.
    QProcess::startDetached(QStringLiteral("update-mime-database"),
                            {QString::fromStdString(DataHome() + "/mime")});
    QProcess::startDetached(QStringLiteral("update-desktop-database"),
                            {QString::fromStdString(DataHome() + "/applications")});
}

}  // namespace

std::string DesktopExecQuote(const std::string& programPath)
{
    std::string out = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        if (c == '%')
            out += '%';  // a literal percent sign is doubled
        out += c;
    }
    return out + "\"";
}

bool MakeFileTypeNames(const std::string& programPath, const std::string& extension, FileTypeNames& out)
{
    std::string ext = extension;
    if (!ext.empty() && ext[0] == '.')
        ext.erase(0, 1);
    if (ext.empty() || ext.size() > 32)
        return false;
    for (char c : ext)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    std::string name = programPath.substr(programPath.find_last_of('/') + 1);
    if (name.size() > 4 && EqualsIgnoringAsciiCase(name.substr(name.size() - 4), ".exe"))
        name.resize(name.size() - 4);
    std::string id;
    for (char c : name)
        if (c != ' ')
            id += c;
    // The id names files: keep it to characters that are safe in a file name.
    for (char& c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            c = '_';
    if (id.empty())
        return false;
    out.progId = id + ".Files";
    out.mimeType = "application/x-" + LowerAscii(id) + "-" + LowerAscii(ext);
    out.desktopFile = out.progId + ".desktop";
    out.execLine = DesktopExecQuote(programPath) + " %f";
    return true;
}

}  // namespace kwpersist

using namespace kwpersist;

int RegisterFileType(const wchar_t* extension, const wchar_t* iconPath, int notify)
{
    const std::string ext = WideToUtf8(extension);
    FileTypeNames n;
    if (!MakeFileTypeNames(ProgramFilePath(), ext, n))
        return 0;
    const std::string icon = WideToUtf8(iconPath);
    bool changed = false;

    std::string current;
    const std::string mimeText = MimePackageText(n, BareExtension(ext));
    if (!ReadFile(MimePackagePath(n), current) || !EqualsIgnoringAsciiCase(current, mimeText)) {
        WriteFileAtomically(MimePackagePath(n), mimeText);
        changed = true;
    }
    // The command and the icon are written together.
    if (!ReadFile(DesktopPath(n), current) || !EqualsIgnoringAsciiCase(ExecOf(current), DesktopValue(n.execLine))) {
        WriteFileAtomically(DesktopPath(n), DesktopText(n, icon));
        changed = true;
    }
    std::string apps;
    ReadFile(MimeAppsPath(), apps);
    if (!EqualsIgnoringAsciiCase(DefaultApp(apps, n.mimeType), n.desktopFile)) {
        WriteFileAtomically(MimeAppsPath(), SetDefaultApp(apps, n.mimeType, n.desktopFile));
        changed = true;
    }
    if (notify && changed)
        RebuildDatabases();
    return changed ? 1 : 0;
}

int IsFileTypeRegistered(const wchar_t* extension)
{
    const std::string ext = WideToUtf8(extension);
    FileTypeNames n;
    if (!MakeFileTypeNames(ProgramFilePath(), ext, n))
        return 0;
    std::string text;
    if (!ReadFile(MimePackagePath(n), text) ||
        !EqualsIgnoringAsciiCase(text, MimePackageText(n, BareExtension(ext))))
        return 0;
    if (!ReadFile(DesktopPath(n), text) || !EqualsIgnoringAsciiCase(ExecOf(text), DesktopValue(n.execLine)))
        return 0;
    std::string apps;
    ReadFile(MimeAppsPath(), apps);
    return EqualsIgnoringAsciiCase(DefaultApp(apps, n.mimeType), n.desktopFile) ? 1 : 0;
}
