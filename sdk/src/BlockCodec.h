// Named configuration blocks: their records (sdk/include/KwSdkTypes.h) and their text form.
// The text form is a JSON object, one member per record field; a table per block drives
// both directions, so decode and encode always agree. Stateless; safe from any thread.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kwsdk {

struct BlockLayout;

enum class FieldKind {
    Size,    // int32 written with the constant `size` on decode; not part of the text
    Int32,
    Byte,
    Text,    // `size` bytes, zero-terminated
    Object,  // a sub-record of layout `sub`
    Array,   // `count` entries of layout `sub`, `size` bytes apart
};

struct FieldLayout {
    const char* name;
    FieldKind kind;
    size_t offset;
    size_t size;
    const BlockLayout* sub;
    int count;
    long countOffset;  // Array: int32 entry count at this offset, or -1 for a fixed count
};

struct BlockLayout {
    const char* name;
    size_t size;
    std::vector<FieldLayout> fields;
};

// The layout of a block by name, null for an unknown name.
const BlockLayout* FindBlock(const std::string& name);
// Every block this stand-in knows.
const std::vector<const BlockLayout*>& AllBlocks();

// Writes every field of the record from the object (absent members give 0); the record is
// zero-filled first, so it holds exactly layout.size meaningful bytes.
void DecodeRecord(const BlockLayout& layout, const Json::Value& object, uint8_t* record);
// Every field of the record as an object.
Json::Value EncodeRecord(const BlockLayout& layout, const uint8_t* record);

// Parses a block text of at most maxLen bytes that must end with a zero within them;
// false unless it is a JSON object.
bool ParseBlockText(const char* text, size_t maxLen, Json::Value* object);
// Compact JSON text.
std::string WriteBlockText(const Json::Value& object);

}  // namespace kwsdk
