#include "persist/SQLiteError.h"

#include "persist/TextCodec.h"

namespace kwpersist {

std::wstring SQLiteMessage(sqlite3* db)
{
    return db ? Utf8ToWide(sqlite3_errmsg(db)) : std::wstring();
}

void ThrowSQLite(int code, sqlite3* db)
{
    throw CppSQLite3Exception(code, SQLiteMessage(db));
}

void ThrowWrapper(const wchar_t* detail)
{
    throw CppSQLite3Exception(CPPSQLITE_ERROR, detail);
}

}  // namespace kwpersist
