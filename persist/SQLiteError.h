// Shared helpers of the SQLite wrapper classes.
#pragma once

#include "persist/CppSQLite3Exception.h"

#include <sqlite3.h>

#include <string>

namespace kwpersist {

// The connection's current message (empty without a connection).
std::wstring SQLiteMessage(sqlite3* db);
[[noreturn]] void ThrowSQLite(int code, sqlite3* db);
[[noreturn]] void ThrowWrapper(const wchar_t* detail);

}  // namespace kwpersist
