// One entry per parser: KW_FUZZ_TARGET(name) { ... } defines the function that takes one
// input. Built as a libFuzzer target it is LLVMFuzzerTestOneInput; built into the replay
// driver it is registered under its name, so the corpora replay without libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

using FuzzEntry = int (*)(const uint8_t* data, size_t size);

// Registers an entry for the replay driver; returns true.
bool RegisterFuzzEntry(const char* name, FuzzEntry entry);

// A file of this process holding the data (rewritten on every call), for parsers that
// read files.
std::string FuzzInputFile(const uint8_t* data, size_t size, const char* suffix);

#ifdef KW_LIBFUZZER
#define KW_FUZZ_TARGET(name)                                                        \
    static int FuzzOne_##name(const uint8_t* data, size_t size);                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)         \
    {                                                                               \
        return FuzzOne_##name(data, size);                                          \
    }                                                                               \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#else
#define KW_FUZZ_TARGET(name)                                                        \
    static int FuzzOne_##name(const uint8_t* data, size_t size);                    \
    static const bool kRegistered_##name = RegisterFuzzEntry(#name, &FuzzOne_##name); \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
#endif
