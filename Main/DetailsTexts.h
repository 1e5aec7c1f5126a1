// Texts of the device details dialog, built from the search record's fixed-size fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The field's text up to its terminating zero, or the whole field when it has none.
std::string FixedFieldText(const char* field, size_t size);

// "V" + version; empty for an empty version. With keepLeadingV a version that already
// starts with "V" or "v" is shown as it stands.
std::string DetailsVersionText(const std::string& version, bool keepLeadingV);

// "%04d-%02d-%02d" from year << 16 | month << 8 | day; empty for 0.
std::string DetailsBuildDateText(uint32_t buildDate);
