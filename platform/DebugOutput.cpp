/*
 * Sends diagnostic text to one process-wide sink, or to stderr when no sink is set and the
 * environment asks for it. Formatted lines pass through the plain-text function, so both kinds
 * share its lock and its choice of target.
 */
#include "platform/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Recursive, so a sink that itself writes debug output does not deadlock on its own thread.
std::recursive_mutex& SinkMutex()
{
    static std::recursive_mutex m;
    return m;
}

DebugOutputSink& Sink()
{
    static DebugOutputSink s;
    return s;
}

// Read once: whether lines without a sink go to stderr.
bool ToStderr()
{
    static const bool on = [] {
        const char* value = std::getenv("KW_DEBUG_OUTPUT");
        return value && std::strcmp(value, "1") == 0;
    }();
    return on;
}

} // namespace

void OutputDebugStringA(const char* text)
{
    if (!text)
        return;
    std::lock_guard<std::recursive_mutex> lock(SinkMutex());
    if (Sink()) {
        Sink()(text);
    } else if (ToStderr()) {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
}

void DebugOutputLine(const char* format, ...)
{
    if (!format)
        return;
    char line[1025];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(line, sizeof line - 1, format, ap);
    va_end(ap);
    if (n < 0)
        return;
    // vsnprintf returns the untruncated length, so it is capped: 2000 characters give end = 1023,
    // the newline goes to line[1023] and the terminator to line[1024].
    const size_t end = static_cast<size_t>(n) < sizeof line - 2 ? static_cast<size_t>(n) : sizeof line - 2;
    line[end] = '\n';
    line[end + 1] = '\0';
    OutputDebugStringA(line);
}

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink)
{
    std::lock_guard<std::recursive_mutex> lock(SinkMutex());
    DebugOutputSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
