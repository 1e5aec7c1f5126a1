// One prepared statement with parameters (numbered from 1). One thread at a time.
#pragma once

#include "persist/CppSQLite3Query.h"

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Statement {
public:
    CppSQLite3Statement();
    CppSQLite3Statement(sqlite3* db, sqlite3_stmt* stmt);
    CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
    virtual ~CppSQLite3Statement();

    // Runs the statement to completion and resets it; the number of rows changed.
    int execDML();
    // Runs the statement as a query; the query borrows the statement, which is
    // reset by the next reset or execDML and finalized with this object.
    CppSQLite3Query execQuery();

    void bind(int param, const wchar_t* value);
    void bind(int param, int value);
    void bind(int param, double value);
    void bind(int param, const unsigned char* blob, int length);
    void bindNull(int param);

    void reset();
    void finalize();

private:
    void checkDB() const;
    void checkStatement() const;

    sqlite3* m_pDB = nullptr;
    sqlite3_stmt* m_pStmt = nullptr;
};
