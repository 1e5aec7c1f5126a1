#include "persist/CppSQLite3Statement.h"

#include "persist/SQLiteError.h"
#include "persist/TextCodec.h"

using namespace kwpersist;

CppSQLite3Statement::CppSQLite3Statement() = default;

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, sqlite3_stmt* stmt) : m_pDB(db), m_pStmt(stmt) {}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
{
    *this = std::move(other);
}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept
{
    if (this == &other)
        return *this;
    if (m_pStmt)
        sqlite3_finalize(m_pStmt);
    m_pDB = other.m_pDB;
    m_pStmt = other.m_pStmt;
    other.m_pStmt = nullptr;
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement()
{
    try {
        finalize();
    } catch (...) {
    }
}

void CppSQLite3Statement::checkDB() const
{
    if (!m_pDB)
        ThrowWrapper(L"Database not open");
}

void CppSQLite3Statement::checkStatement() const
{
    if (!m_pStmt)
        ThrowWrapper(L"Null Virtual Machine pointer");
}

int CppSQLite3Statement::execDML()
{
    checkDB();
    checkStatement();
    const int rc = sqlite3_step(m_pStmt);
    if (rc == SQLITE_DONE) {
        const int changes = sqlite3_changes(m_pDB);
        const int rr = sqlite3_reset(m_pStmt);
        if (rr != SQLITE_OK)
            ThrowSQLite(rr, m_pDB);
        return changes;
    }
    // The step's own code is reported: a failed write is never passed off as code 0.
    const std::wstring msg = SQLiteMessage(m_pDB);
    sqlite3_reset(m_pStmt);
    throw CppSQLite3Exception(rc == SQLITE_ROW ? SQLITE_MISUSE : rc, msg);
}

CppSQLite3Query CppSQLite3Statement::execQuery()
{
    checkDB();
    checkStatement();
    const int rc = sqlite3_step(m_pStmt);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return CppSQLite3Query(m_pDB, m_pStmt, rc == SQLITE_DONE, false);
    const std::wstring msg = SQLiteMessage(m_pDB);
    sqlite3_reset(m_pStmt);
    throw CppSQLite3Exception(rc, msg);
}

void CppSQLite3Statement::bind(int param, const wchar_t* value)
{
    checkStatement();
    const std::string text = WideToUtf8(value);
    const int rc = sqlite3_bind_text(m_pStmt, param, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw CppSQLite3Exception(rc, L"Error binding string param");
}

void CppSQLite3Statement::bind(int param, int value)
{
    checkStatement();
    const int rc = sqlite3_bind_int(m_pStmt, param, value);
    if (rc != SQLITE_OK)
        throw CppSQLite3Exception(rc, L"Error binding int param");
}

void CppSQLite3Statement::bind(int param, double value)
{
    checkStatement();
    const int rc = sqlite3_bind_double(m_pStmt, param, value);
    if (rc != SQLITE_OK)
        throw CppSQLite3Exception(rc, L"Error binding double param");
}

void CppSQLite3Statement::bind(int param, const unsigned char* blob, int length)
{
    checkStatement();
    const int rc = sqlite3_bind_blob(m_pStmt, param, blob, length, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw CppSQLite3Exception(rc, L"Error binding blob param");
}

void CppSQLite3Statement::bindNull(int param)
{
    checkStatement();
    const int rc = sqlite3_bind_null(m_pStmt, param);
    if (rc != SQLITE_OK)
        throw CppSQLite3Exception(rc, L"Error binding NULL param");
}

void CppSQLite3Statement::reset()
{
    if (!m_pStmt)
        return;
    const int rc = sqlite3_reset(m_pStmt);
    if (rc != SQLITE_OK)
        ThrowSQLite(rc, m_pDB);
}

void CppSQLite3Statement::finalize()
{
    if (!m_pStmt)
        return;
    const int rc = sqlite3_finalize(m_pStmt);
    m_pStmt = nullptr;
    if (rc != SQLITE_OK)
        ThrowSQLite(rc, m_pDB);
}
