// Files by descriptor: opening, one read or write, seeking, syncing and closing. Every
// descriptor is opened close-on-exec, so no child process inherits it. Safe from any thread.
#pragma once

#include <cstddef>
#include <string>

// How OpenFileDescriptor opens a file; neither read nor write opens it for reading.
enum FileOpenFlags : unsigned {
    kOpenRead = 1u << 0,
    kOpenWrite = 1u << 1,
    kOpenCreate = 1u << 2,     // a missing file is created (0644 less the umask)
    kOpenExclusive = 1u << 3,  // with kOpenCreate: fails when the file exists
    kOpenTruncate = 1u << 4,
};

enum class SeekOrigin { Start, Current, End };

// The descriptor, or -1.
int OpenFileDescriptor(const char* path, unsigned flags);
// Creates a new file only its owner may use; the trailing "XXXXXX" of pathTemplate is
// replaced by the name's unique part. The descriptor, or -1.
int CreateUniqueFile(std::string& pathTemplate);
void CloseFileDescriptor(int fd);

// One read or write; the bytes moved, or -1.
long ReadFileDescriptor(int fd, void* buffer, size_t size);
long WriteFileDescriptor(int fd, const void* data, size_t size);
// The new offset, or -1.
long long SeekFileDescriptor(int fd, long long offset, SeekOrigin origin);
// Makes the file readable and writable by its owner only; false when that failed.
bool MakeFileOwnerOnly(int fd);
// Waits until the file's content is on the disk; false when that failed.
bool SyncFileDescriptor(int fd);
