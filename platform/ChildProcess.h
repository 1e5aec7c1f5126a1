// Running a helper program under limits: its standard input is /dev/null, its standard output
// comes back through a pipe as it is written, and it is killed once it runs past its time or
// its resident-memory limit, or when the reader of its output says stop.
// Runs on the calling thread; safe from any thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ChildLimits {
    std::chrono::milliseconds time;  // from the start until the child has ended
    long residentKB;                 // the most resident memory the child may hold
};

// Takes the next bytes the child wrote; false stops the child.
using ChildOutputReader = std::function<bool(const char* data, size_t size)>;

// Runs program with args (after its own name) and the caller's environment, handing its
// output to read. The child's exit code when it ended on its own; -1 when it could not be
// started, was stopped or killed by a signal.
int RunChildWithLimits(const std::string& program, const std::vector<std::string>& args,
                       const ChildLimits& limits, const ChildOutputReader& read);
