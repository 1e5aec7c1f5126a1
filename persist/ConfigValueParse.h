// The parsing rules for setting values read from the configuration file.
#pragma once

#include <optional>
#include <string>

namespace kwpersist {

// "true", "yes", "1" / "false", "no", "0", any letter case; anything else is no value.
std::optional<bool> ParseConfigBool(const char* text);
// Leading blanks, an optional sign and at least one decimal digit; text after
// the digits is ignored. Values outside the int range are no value.
std::optional<int> ParseConfigInt(const char* text);
// Leading blanks, then a decimal floating-point number; text after it is ignored.
std::optional<double> ParseConfigDouble(const char* text);
// Fixed-point form with six decimals ("1.500000").
std::string FormatConfigDouble(double value);

}  // namespace kwpersist
