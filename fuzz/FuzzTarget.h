// One entry per parser: KW_FUZZ_TARGET(name) { ... } defines the function that takes one
// input and registers it under its name. The replay driver feeds the corpora to the entries
// without libFuzzer; a libFuzzer target links one entry, which LLVMFuzzerTestOneInput calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

using FuzzEntry = int (*)(const uint8_t* data, size_t size);

// Registers an entry under its name; returns true.
bool RegisterFuzzEntry(const char* name, FuzzEntry entry);

// The entries registered, by name.
const std::map<std::string, FuzzEntry>& FuzzEntries();

// A file of this process holding the data (rewritten on every call), for parsers that
// read files.
std::string FuzzInputFile(const uint8_t* data, size_t size, const char* suffix);

#define KW_FUZZ_TARGET(name)                                                        \
    static int FuzzOne_##name(const uint8_t* data, size_t size);                    \
    static const bool kRegistered_##name = RegisterFuzzEntry(#name, &FuzzOne_##name); \
    static int FuzzOne_##name(const uint8_t* data, size_t size)
