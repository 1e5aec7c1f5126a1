/*
 * Keeps the table that target registrations fill during static initialisation and the drivers read
 * later, and puts an input into a per-process file for parsers that take a path.
 */
#include "FuzzTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::map<std::string, FuzzEntry>& Entries()
{
    // Built on first use, because registrations run from static initialisers of other source
    // files, whose order is not fixed.
    static std::map<std::string, FuzzEntry> entries;
    return entries;
}

}  // namespace

bool RegisterFuzzEntry(const char* name, FuzzEntry entry)
{
    Entries()[name] = entry;
    return true;
}

const std::map<std::string, FuzzEntry>& FuzzEntries()
{
    return Entries();
}

std::string FuzzInputFile(const uint8_t* data, size_t size, const char* suffix)
{
    const char* tmp = std::getenv("TMPDIR");
    // The process id keeps fuzzers running side by side out of each other's file.
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kwfuzz-" + std::to_string(getpid()) + suffix;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        size_t done = 0;
        while (done < size) {
            // A write may take only part of the data, so the loop goes on from the first unwritten
            // byte.
            const ssize_t n = write(fd, data + done, size - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        close(fd);
    }
    return path;
}
