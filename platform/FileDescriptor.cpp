/*
 * Thin wrappers over the POSIX file calls that translate the program's own flags and seek origins
 * and pass results through, leaving errno as the system call set it.
 */
#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

int OpenFileDescriptor(const char* path, unsigned flags)
{
    const bool read = (flags & kOpenRead) != 0;
    const bool write = (flags & kOpenWrite) != 0;
    int mode = O_RDONLY;
    if (read && write)
        mode = O_RDWR;
    else if (write)
        mode = O_WRONLY;
    if (flags & kOpenCreate)
        mode |= O_CREAT;
    if (flags & kOpenExclusive)
        mode |= O_EXCL;
    if (flags & kOpenTruncate)
        mode |= O_TRUNC;
    // The 0644 counts only when O_CREAT creates the file.
    return ::open(path, mode | O_CLOEXEC, 0644);
}

int CreateUniqueFile(std::string& pathTemplate)
{
    // mkostemp writes the unique name into the string's own buffer, so the caller reads the final
    // path from pathTemplate afterwards.
    return mkostemp(pathTemplate.data(), O_CLOEXEC);
}

void CloseFileDescriptor(int fd)
{
    ::close(fd);
}

long ReadFileDescriptor(int fd, void* buffer, size_t size)
{
    // Fewer bytes than asked for is no error, and 0 means end of file.
    return static_cast<long>(::read(fd, buffer, size));
}

long WriteFileDescriptor(int fd, const void* data, size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

long long SeekFileDescriptor(int fd, long long offset, SeekOrigin origin)
{
    int whence = SEEK_SET;
    if (origin == SeekOrigin::Current)
        whence = SEEK_CUR;
    else if (origin == SeekOrigin::End)
        whence = SEEK_END;
    return static_cast<long long>(::lseek(fd, static_cast<off_t>(offset), whence));
}

bool MakeFileOwnerOnly(int fd)
{
    return fchmod(fd, 0600) == 0;
}

bool SyncFileDescriptor(int fd)
{
    return fsync(fd) == 0;
}
