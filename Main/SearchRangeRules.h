// The rules of an address-range search that the search dialogs and the search view share.
// Stateless; any thread.
#pragma once

#include <cstdint>

// Null when start to end (inclusive, unsigned) is a range the dialogs accept; else the
// translation key of the refusal ("IP Range is not valid!" or "IP Range is too large!").
const wchar_t* SearchRangeError(uint32_t start, uint32_t end);
