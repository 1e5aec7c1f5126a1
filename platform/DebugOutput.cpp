#include "platform/DebugOutput.h"

#include <cstdio>
#include <mutex>

namespace {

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

} // namespace

void OutputDebugStringA(const char* text)
{
    if (!text)
        return;
    std::lock_guard<std::recursive_mutex> lock(SinkMutex());
    if (Sink()) {
        Sink()(text);
    } else {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
}

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink)
{
    std::lock_guard<std::recursive_mutex> lock(SinkMutex());
    DebugOutputSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}
