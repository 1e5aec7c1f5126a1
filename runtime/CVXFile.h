// A file handle and directory helpers. Not synchronised: one owner at a time.
#pragma once

#include "platform/WinTypes.h"

#include <list>

namespace VX_SOFT_BASE {

class CVXFile {
public:
    CVXFile();
    virtual ~CVXFile();

    CVXFile(const CVXFile&) = delete;
    CVXFile& operator=(const CVXFile&) = delete;

    // access: GENERIC_READ / GENERIC_WRITE / GENERIC_ALL; disposition: CREATE_NEW ... TRUNCATE_EXISTING.
    int Open(const char* name, DWORD access, DWORD share, DWORD disposition, DWORD flags);
    void Close();
    int Read(void* buffer, DWORD count);
    int Write(const void* buffer, DWORD count);
    // With FILE_END the offset counts back from the end.
    int Seek(LONGLONG offset, DWORD method);
    // The 64-bit size; the file position is left at the end.
    int GetSize(DWORD* high, DWORD* low);
    int IsClosed() const;

    static int CreateDirectory(const char* path);
    static int DeleteFile(const char* path);
    // The length of the current directory, or the size it needs when buffer is too small.
    static DWORD GetCurrentDirectory(DWORD size, char* buffer);
    static int GetDiskFreeSpace(const char* directory, ULONGLONG* freeBytes);
    static int DeleteDirectory(const char* path);
    // Appends every file under prefix (which ends with '/') whose name contains
    // pattern (any name for null); the caller frees the 256-byte arrays with delete[].
    static int ListFiles(const char* prefix, std::list<char*>& files, const char* pattern);

private:
    int* m_pHandle;
};

} // namespace VX_SOFT_BASE
