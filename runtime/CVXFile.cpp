#include "runtime/CVXFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace VX_SOFT_BASE {

namespace {

const int kClosed = -1;
const size_t kPathBuffer = 256;

int OpenFlags(DWORD access, DWORD disposition)
{
    int flags = 0;
    bool read = (access & (GENERIC_READ | GENERIC_ALL)) != 0;
    bool write = (access & (GENERIC_WRITE | GENERIC_ALL)) != 0;
    if (read && write)
        flags = O_RDWR;
    else if (write)
        flags = O_WRONLY;
    else
        flags = O_RDONLY;
    switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: break;
    }
    return flags | O_CLOEXEC;
}

bool IsDirectory(const char* path)
{
    struct stat st;
    return lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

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
    int fd = ::open(name, OpenFlags(access, disposition), 0644);
    if (fd < 0)
        return 0;
    Close();
    *m_pHandle = fd;
    return 1;
}

void CVXFile::Close()
{
    if (m_pHandle && *m_pHandle != kClosed) {
        ::close(*m_pHandle);
        *m_pHandle = kClosed;
    }
}

int CVXFile::Read(void* buffer, DWORD count)
{
    if (!m_pHandle || *m_pHandle == kClosed || !buffer)
        return 0;
    ssize_t n = ::read(*m_pHandle, buffer, count);
    return n > 0 ? static_cast<int>(n) : 0;
}

int CVXFile::Write(const void* buffer, DWORD count)
{
    if (!m_pHandle || *m_pHandle == kClosed || !buffer)
        return 0;
    ssize_t n = ::write(*m_pHandle, buffer, count);
    return n > 0 ? static_cast<int>(n) : 0;
}

int CVXFile::Seek(LONGLONG offset, DWORD method)
{
    if (!m_pHandle || *m_pHandle == kClosed)
        return 0;
    int whence = SEEK_SET;
    if (method == FILE_CURRENT) {
        whence = SEEK_CUR;
    } else if (method == FILE_END) {
        whence = SEEK_END;
        offset = -offset;
    }
    return ::lseek(*m_pHandle, static_cast<off_t>(offset), whence) < 0 ? 0 : 1;
}

int CVXFile::GetSize(DWORD* high, DWORD* low)
{
    if (!m_pHandle || *m_pHandle == kClosed)
        return 0;
    off_t size = ::lseek(*m_pHandle, 0, SEEK_END);
    if (size < 0)
        return 0;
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
    return path && ::mkdir(path, 0755) == 0 ? 1 : 0;
}

int CVXFile::DeleteFile(const char* path)
{
    return path && ::unlink(path) == 0 ? 1 : 0;
}

DWORD CVXFile::GetCurrentDirectory(DWORD size, char* buffer)
{
    char tmp[4096];
    if (!::getcwd(tmp, sizeof(tmp)))
        return 0;
    size_t n = std::strlen(tmp);
    if (!buffer || n + 1 > size)
        return static_cast<DWORD>(n + 1);
    std::memcpy(buffer, tmp, n + 1);
    return static_cast<DWORD>(n);
}

int CVXFile::GetDiskFreeSpace(const char* directory, ULONGLONG* freeBytes)
{
    struct statvfs st;
    if (!directory || ::statvfs(directory, &st) != 0)
        return 0;
    if (freeBytes)
        *freeBytes = static_cast<ULONGLONG>(st.f_bavail) * st.f_frsize;
    return 1;
}

int CVXFile::DeleteDirectory(const char* path)
{
    if (!path)
        return 0;
    DIR* dir = ::opendir(path);
    if (!dir)
        return 0;
    while (struct dirent* entry = ::readdir(dir)) {
        if (IsDotEntry(entry->d_name))
            continue;
        char full[kPathBuffer];
        int n = std::snprintf(full, sizeof(full), "%s/%s", path, entry->d_name);
        if (n < 0 || static_cast<size_t>(n) >= sizeof(full))
            continue;
        if (IsDirectory(full))
            DeleteDirectory(full);
        else
            ::unlink(full);
    }
    ::closedir(dir);
    ::rmdir(path);
    return 1;
}

int CVXFile::ListFiles(const char* prefix, std::list<char*>& files, const char* pattern)
{
    if (!prefix)
        return 0;
    DIR* dir = ::opendir(*prefix ? prefix : ".");
    if (!dir)
        return 0;
    while (struct dirent* entry = ::readdir(dir)) {
        if (IsDotEntry(entry->d_name))
            continue;
        if (pattern && !std::strstr(entry->d_name, pattern))
            continue;
        char full[kPathBuffer];
        int n = std::snprintf(full, sizeof(full), "%s%s", prefix, entry->d_name);
        if (n < 0 || static_cast<size_t>(n) >= sizeof(full))
            continue;
        if (IsDirectory(full)) {
            char sub[kPathBuffer];
            n = std::snprintf(sub, sizeof(sub), "%s/", full);
            if (n > 0 && static_cast<size_t>(n) < sizeof(sub))
                ListFiles(sub, files, pattern);
        } else {
            char* copy = new char[kPathBuffer];
            std::memcpy(copy, full, std::strlen(full) + 1);
            files.push_back(copy);
        }
    }
    ::closedir(dir);
    return 1;
}

} // namespace VX_SOFT_BASE
