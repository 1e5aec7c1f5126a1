// One SQLite connection. Used by one thread at a time; every failure is a
// thrown CppSQLite3Exception.
#pragma once

#include "persist/CppSQLite3Exception.h"
#include "persist/CppSQLite3Query.h"
#include "persist/CppSQLite3Statement.h"

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3DB {
public:
    CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
    virtual ~CppSQLite3DB();

    // A path whose UTF-8 form is longer than 259 bytes is refused (SQLITE_CANTOPEN).
    void open(const wchar_t* path);
    void close();
    bool isOpen() const { return m_pDB != nullptr; }

    void setBusyTimeout(int ms);
    int64_t lastRowId();
    bool tableExists(const wchar_t* table);

    int execDML(const wchar_t* sql);
    CppSQLite3Query execQuery(const wchar_t* sql);
    int execScalar(const wchar_t* sql);
    CppSQLite3Statement compileStatement(const wchar_t* sql);

    static constexpr size_t kMaxPathBytes = 259;

private:
    void checkDB() const;
    sqlite3_stmt* compile(const wchar_t* sql);

    sqlite3* m_pDB = nullptr;
    int m_nBusyTimeoutMs = 60000;
};
