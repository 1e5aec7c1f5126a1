// Protection of secrets kept in the configuration file: libsodium secretbox
// under a random per-user key held in a 0600 file under $XDG_CONFIG_HOME
// (fallback ~/.config)/<program>/.
#pragma once

#include <optional>
#include <string>

namespace kwpersist {

// The mark that starts every protected value.
extern const char kProtectedMark[];

bool IsProtectedText(const std::string& text);
// The protected form of text; nullopt when the key cannot be read or created.
std::optional<std::string> ProtectText(const std::string& text);
// The clear text of a protected value; nullopt when it cannot be decrypted.
std::optional<std::string> UnprotectText(const std::string& text);
// $XDG_CONFIG_HOME/<program>/settings.key (or ~/.config/...).
std::string ProtectionKeyPath();

}  // namespace kwpersist
