// The fleet: reading it from JSON text (a file or the built-in default) and writing kept
// changes back atomically. Not thread-safe: the caller holds the stand-in's state lock.
#pragma once

#include "sdk/src/SimDevice.h"

#include <json/json.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kwsdk {

struct Fleet {
    std::vector<std::shared_ptr<SimDevice>> devices;
    std::set<int> busyBroadcastPorts;
    // The document as read. It is parsed again when kept changes are written: a fleet of
    // thousands of devices is far smaller as text than as a parsed document.
    std::string text;
};

// Parses fleet text; false with "place: message" in *error.
bool ParseFleet(std::string text, Fleet* fleet, std::string* error);
// Reads a fleet file; false with "<path>: place: message".
bool LoadFleetFile(const std::string& path, Fleet* fleet, std::string* error);
// Writes the devices' kept state into the document as read and saves it to path with
// SaveFileAtomically; false with a message (the old file is then left as it is).
bool SaveFleetFile(const std::string& path, const Fleet& fleet, std::string* error);

// Password hashes of accounts.
std::string HashPassword(const std::string& password);
bool CheckPassword(const std::string& password, const std::string& hash);

// The built-in fleet's text.
const char* DefaultFleetText();

}  // namespace kwsdk
