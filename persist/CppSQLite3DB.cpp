/*
 * Owns one SQLite connection and turns result codes into exceptions. SQL text passes through
 * compile, which converts it to UTF-8 and prepares it; execDML and execQuery then take the first
 * step themselves, while compileStatement hands the statement out unstepped. A connection must be
 * open before any SQL is run, and statements must be finalized before close can succeed.
 */
#include "persist/CppSQLite3DB.h"

#include "persist/ConfigValueParse.h"
#include "persist/SQLiteError.h"
#include "persist/TextCodec.h"

using namespace kwpersist;

namespace {
// SQLITE_SCHEMA asks for a new compile; a schema that keeps changing is reported.
constexpr int kMaxSchemaRetries = 3;
}

CppSQLite3DB::CppSQLite3DB() = default;

CppSQLite3DB::~CppSQLite3DB()
{
    // An exception leaving a destructor would end the program, so a refused close is handled here.
    try {
        close();
    } catch (...) {
        // Statements still open: the connection is freed once they are finalized.
        sqlite3_close_v2(m_pDB);
        m_pDB = nullptr;
    }
}

void CppSQLite3DB::checkDB() const
{
    if (!m_pDB)
        ThrowWrapper(L"Database not open");
}

void CppSQLite3DB::open(const wchar_t* path)
{
    const std::string file = WideToUtf8(path);
    // Cutting the path would open some other file.
    if (file.size() > kMaxPathBytes)
        throw CppSQLite3Exception(SQLITE_CANTOPEN, L"Database path too long");
    // Comes after the length check, so a path that is too long leaves the present connection open,
    // while any later failure leaves the object closed.
    close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open(file.c_str(), &db);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The message is read from it
        // first, and then it must still be closed.
        const std::wstring msg = SQLiteMessage(db);
        sqlite3_close(db);
        throw CppSQLite3Exception(rc, msg);
    }
    m_pDB = db;
    sqlite3_busy_timeout(m_pDB, m_nBusyTimeoutMs);
}

void CppSQLite3DB::close()
{
    if (!m_pDB)
        return;
    // Returns SQLITE_BUSY while statements are not finalized. The throw then skips the reset of
    // m_pDB, so the connection stays usable and close can be called again.
    const int rc = sqlite3_close(m_pDB);
    if (rc != SQLITE_OK)
        ThrowSQLite(rc, m_pDB);
    m_pDB = nullptr;
}

void CppSQLite3DB::setBusyTimeout(int ms)
{
    // Remembered as well as applied, so a value set before open takes effect when the connection
    // is made.
    m_nBusyTimeoutMs = ms;
    if (m_pDB)
        sqlite3_busy_timeout(m_pDB, ms);
}

int64_t CppSQLite3DB::lastRowId()
{
    checkDB();
    return sqlite3_last_insert_rowid(m_pDB);
}

sqlite3_stmt* CppSQLite3DB::compile(const wchar_t* sql)
{
    checkDB();
    const std::string text = WideToUtf8(sql);
    sqlite3_stmt* stmt = nullptr;
    // With no tail pointer asked for, only the first statement of the text is compiled: "a; b"
    // prepares a and drops b.
    const int rc = sqlite3_prepare_v2(m_pDB, text.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        ThrowSQLite(rc, m_pDB);
    }
    // SQLite reports success with a null statement for such text, and stepping null would fail
    // later with a less clear error.
    if (!stmt)  // only blanks or a comment
        throw CppSQLite3Exception(SQLITE_MISUSE, L"Empty statement");
    return stmt;
}

int CppSQLite3DB::execDML(const wchar_t* sql)
{
    checkDB();
    // The first try plus up to three repeats, four in all, each with a newly compiled statement.
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* stmt = compile(sql);
        const int rc = sqlite3_step(stmt);
        // A statement that yields a row counts as done after this one step, and its rows are
        // dropped.
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
            const int fr = sqlite3_finalize(stmt);
            if (fr != SQLITE_OK)
                ThrowSQLite(fr, m_pDB);
            // The result is 0 on every success, not the number of changed rows.
            return 0;
        }
        // Copied before the finalize call, which can change the connection's current error text.
        const std::wstring msg = SQLiteMessage(m_pDB);
        sqlite3_finalize(stmt);
        if (rc == SQLITE_SCHEMA && attempt < kMaxSchemaRetries)
            continue;
        throw CppSQLite3Exception(rc, msg);
    }
}

CppSQLite3Query CppSQLite3DB::execQuery(const wchar_t* sql)
{
    checkDB();
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* stmt = compile(sql);
        const int rc = sqlite3_step(stmt);
        // The first step has already been taken, so the query object receives a statement standing
        // on its first row, or is told through the third argument that there is none.
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            return CppSQLite3Query(m_pDB, stmt, rc == SQLITE_DONE, true);
        const std::wstring msg = SQLiteMessage(m_pDB);
        sqlite3_finalize(stmt);
        if (rc == SQLITE_SCHEMA && attempt < kMaxSchemaRetries)
            continue;
        throw CppSQLite3Exception(rc, msg);
    }
}

int CppSQLite3DB::execScalar(const wchar_t* sql)
{
    CppSQLite3Query q = execQuery(sql);
    if (q.eof() || q.numFields() < 1)
        ThrowWrapper(L"Invalid scalar query");
    const wchar_t* value = q.fieldValue(0);
    std::string text = WideToUtf8(value ? value : L"");
    // Only the first 49 bytes are parsed. NULL, text without leading digits and numbers outside
    // int all give 0, so 0 does not prove that a number was stored.
    if (text.size() > 49)
        text.resize(49);
    return ParseConfigInt(text.c_str()).value_or(0);
}

bool CppSQLite3DB::tableExists(const wchar_t* table)
{
    // The name is bound, not pasted into the SQL, so quotes in it need no escaping. Only entries
    // of type table count; a view of that name gives false.
    CppSQLite3Statement stmt = compileStatement(L"select count(*) from sqlite_master where type='table' and name=?;");
    stmt.bind(1, table ? table : L"");
    CppSQLite3Query q = stmt.execQuery();
    if (q.eof() || q.numFields() < 1)
        ThrowWrapper(L"Invalid scalar query");
    return q.getIntField(0) > 0;
}

CppSQLite3Statement CppSQLite3DB::compileStatement(const wchar_t* sql)
{
    checkDB();
    return CppSQLite3Statement(m_pDB, compile(sql));
}
