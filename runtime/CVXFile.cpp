/*
 * Wraps one file descriptor, kept in a heap int where -1 means closed, behind calls that take
 * Windows-style access, disposition and seek values. Open translates those values into flags, and
 * the other handle methods give up early when nothing is open. The static helpers work on paths
 * alone and need no object. The two directory walks build each entry's path in a 256-byte buffer
 * and call themselves for subdirectories.
 */
#include "runtime/CVXFile.h"

#include "platform/FileDescriptor.h"
#include "platform/FileEntries.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace VX_SOFT_BASE {

namespace {

const int kClosed = -1;
const size_t kPathBuffer = 256;

unsigned OpenFlags(DWORD access, DWORD disposition)
{
    // GENERIC_ALL passes both tests, so it sets the read and the write flag.
    unsigned flags = 0;
    if (access & (GENERIC_READ | GENERIC_ALL))
        flags |= kOpenRead;
    if (access & (GENERIC_WRITE | GENERIC_ALL))
        flags |= kOpenWrite;
    switch (disposition) {
    case CREATE_NEW: flags |= kOpenCreate | kOpenExclusive; break;
    case CREATE_ALWAYS: flags |= kOpenCreate | kOpenTruncate; break;
    case OPEN_ALWAYS: flags |= kOpenCreate; break;
    case TRUNCATE_EXISTING: flags |= kOpenTruncate; break;
    // Other dispositions, such as OPEN_EXISTING, add no flag: the file is neither created nor
    // truncated.
    default: break;
    }
    return flags;
}

// A directory itself, not a link to one.
bool IsDirectory(const char* path)
{
    // symlink_status does not follow links, so a link to a directory gives false, as does a path
    // that cannot be examined.
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

// Reads a directory's names in their order, "." and ".." left out.
using DirectoryIterator = std::filesystem::directory_iterator;

} // namespace

CVXFile::CVXFile() : m_pHandle(new (std::nothrow) int(kClosed)) {}

CVXFile::~CVXFile()
{
    Close();
    delete m_pHandle;
}

int CVXFile::Open(const char* name, DWORD access, DWORD, DWORD disposition, DWORD)
{
    if (!m_pHandle || !name)
        return 0;
    int fd = OpenFileDescriptor(name, OpenFlags(access, disposition));
    if (fd < 0)
        return 0;
    // The old descriptor is closed only after the new one has opened, so a failed Open leaves the
    // current file in use.
    Close();
    *m_pHandle = fd;
    return 1;
}

void CVXFile::Close()
{
    if (m_pHandle && *m_pHandle != kClosed) {
        CloseFileDescriptor(*m_pHandle);
        *m_pHandle = kClosed;
    }
}

int CVXFile::Read(void* buffer, DWORD count)
{
    if (!m_pHandle || *m_pHandle == kClosed || !buffer)
        return 0;
    long n = ReadFileDescriptor(*m_pHandle, buffer, count);
    // End of file and a read error both come back as 0.
    return n > 0 ? static_cast<int>(n) : 0;
}

int CVXFile::Write(const void* buffer, DWORD count)
{
    if (!m_pHandle || *m_pHandle == kClosed || !buffer)
        return 0;
    long n = WriteFileDescriptor(*m_pHandle, buffer, count);
    // This may be less than count after a partial write, so callers should compare the two.
    return n > 0 ? static_cast<int>(n) : 0;
}

int CVXFile::Seek(LONGLONG offset, DWORD method)
{
    if (!m_pHandle || *m_pHandle == kClosed)
        return 0;
    SeekOrigin origin = SeekOrigin::Start;
    if (method == FILE_CURRENT) {
        origin = SeekOrigin::Current;
    } else if (method == FILE_END) {
        origin = SeekOrigin::End;
        // The sign is flipped because callers pass a distance back from the end: 100 becomes -100
        // and lands 100 bytes before it.
        offset = -offset;
    }
    return SeekFileDescriptor(*m_pHandle, offset, origin) < 0 ? 0 : 1;
}

int CVXFile::GetSize(DWORD* high, DWORD* low)
{
    if (!m_pHandle || *m_pHandle == kClosed)
        return 0;
    long long size = SeekFileDescriptor(*m_pHandle, 0, SeekOrigin::End);
    if (size < 0)
        return 0;
    // A size of 5368709120 bytes (5 GiB) gives high 1 and low 1073741824. Either pointer may be
    // null.
    if (high)
        *high = static_cast<DWORD>(static_cast<ULONGLONG>(size) >> 32);
    if (low)
        *low = static_cast<DWORD>(static_cast<ULONGLONG>(size) & 0xFFFFFFFFu);
    return 1;
}

int CVXFile::IsClosed() const
{
    return !m_pHandle || *m_pHandle == kClosed ? 1 : 0;
}

int CVXFile::CreateDirectory(const char* path)
{
    return path && MakeDirectory(path, 0755) == MakeDirectoryResult::Made ? 1 : 0;
}

int CVXFile::DeleteFile(const char* path)
{
    return path && RemoveFile(path) ? 1 : 0;
}

DWORD CVXFile::GetCurrentDirectory(DWORD size, char* buffer)
{
    const size_t kMaxPath = 4096;
    std::error_code ec;
    const std::string cwd = std::filesystem::current_path(ec).string();
    if (ec || cwd.size() + 1 > kMaxPath)
        return 0;
    size_t n = cwd.size();
    // The needed size counts the terminating zero, the length returned on success does not. For
    // "/tmp", size 4 copies nothing and returns 5, while size 5 copies and returns 4.
    if (!buffer || n + 1 > size)
        return static_cast<DWORD>(n + 1);
    std::memcpy(buffer, cwd.c_str(), n + 1);
    return static_cast<DWORD>(n);
}

int CVXFile::GetDiskFreeSpace(const char* directory, ULONGLONG* freeBytes)
{
    if (!directory)
        return 0;
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(directory, ec);
    if (ec)
        return 0;
    // available is the space an unprivileged process can use, which may be less than all the free
    // space.
    if (freeBytes)
        *freeBytes = static_cast<ULONGLONG>(space.available);
    return 1;
}

int CVXFile::DeleteDirectory(const char* path)
{
    if (!path)
        return 0;
    std::error_code ec;
    DirectoryIterator it(path, ec);
    if (ec)
        return 0;
    for (; it != DirectoryIterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        char full[kPathBuffer];
        int n = std::snprintf(full, sizeof(full), "%s/%s", path, name.c_str());
        if (n < 0 || static_cast<size_t>(n) >= sizeof(full))
            continue;
        // Only real subdirectories are entered. A link to a directory goes to RemoveFile instead,
        // so the walk never reaches the contents of its target.
        if (IsDirectory(full))
            DeleteDirectory(full);
        else
            RemoveFile(full);
    }
    RemoveDirectory(path);
    return 1;
}

int CVXFile::ListFiles(const char* prefix, std::list<char*>& files, const char* pattern)
{
    if (!prefix)
        return 0;
    std::error_code ec;
    // An empty prefix lists the current directory, and the resulting paths then carry no leading
    // "./".
    DirectoryIterator it(*prefix ? prefix : ".", ec);
    if (ec)
        return 0;
    for (; it != DirectoryIterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The pattern is a plain, case-sensitive substring, not a wildcard: ".txt" also matches
        // "a.txt.bak".
        if (pattern && !std::strstr(name.c_str(), pattern))
            continue;
        char full[kPathBuffer];
        int n = std::snprintf(full, sizeof(full), "%s%s", prefix, name.c_str());
        if (n < 0 || static_cast<size_t>(n) >= sizeof(full))
            continue;
        if (IsDirectory(full)) {
            char sub[kPathBuffer];
            // The recursive call joins prefix and name without a separator, so the slash is added
            // here: "data/" and "a" give "data/a", which is passed on as "data/a/".
            n = std::snprintf(sub, sizeof(sub), "%s/", full);
            if (n > 0 && static_cast<size_t>(n) < sizeof(sub))
                ListFiles(sub, files, pattern);
        } else {
            // The array has the full 256 bytes whatever the path's length; the check above ensures
            // that path and terminator fit.
            char* copy = new char[kPathBuffer];
            std::memcpy(copy, full, std::strlen(full) + 1);
            files.push_back(copy);
        }
    }
    return 1;
}

} // namespace VX_SOFT_BASE
