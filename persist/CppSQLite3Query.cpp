#include "persist/CppSQLite3Query.h"

#include "persist/SQLiteError.h"
#include "persist/TextCodec.h"

using namespace kwpersist;

CppSQLite3Query::CppSQLite3Query() = default;

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* stmt, bool eof, bool ownStatement)
    : m_pDB(db), m_pStmt(stmt), m_bEof(eof), m_nCols(stmt ? sqlite3_column_count(stmt) : 0),
      m_bOwnStatement(ownStatement)
{
}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
{
    *this = std::move(other);
}

void CppSQLite3Query::release() noexcept
{
    if (m_pStmt && m_bOwnStatement)
        sqlite3_finalize(m_pStmt);  // a failure here is of no use to anyone
    m_pStmt = nullptr;
}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept
{
    if (this == &other)
        return *this;
    release();
    m_pDB = other.m_pDB;
    m_pStmt = other.m_pStmt;
    m_bEof = other.m_bEof;
    m_nCols = other.m_nCols;
    m_bOwnStatement = other.m_bOwnStatement;
    m_values = std::move(other.m_values);
    m_names = std::move(other.m_names);
    m_types = std::move(other.m_types);
    other.m_pStmt = nullptr;
    other.m_bEof = true;
    other.m_nCols = 0;
    other.m_bOwnStatement = false;
    other.m_values.clear();
    other.m_names.clear();
    other.m_types.clear();
    return *this;
}

CppSQLite3Query::~CppSQLite3Query()
{
    try {
        finalize();
    } catch (...) {
    }
}

void CppSQLite3Query::checkStatement() const
{
    if (!m_pStmt)
        ThrowWrapper(L"Null Virtual Machine pointer");
}

void CppSQLite3Query::checkIndex(int col) const
{
    checkStatement();
    if (col < 0 || col >= m_nCols)
        ThrowWrapper(L"Invalid field index requested");
}

const wchar_t* CppSQLite3Query::cacheText(std::map<int, std::wstring>& cache, int col, const unsigned char* utf8)
{
    if (!utf8)
        return nullptr;
    auto it = cache.find(col);
    if (it == cache.end())
        it = cache.emplace(col, Utf8ToWide(reinterpret_cast<const char*>(utf8))).first;
    return it->second.c_str();
}

int CppSQLite3Query::numFields()
{
    checkStatement();
    return m_nCols;
}

int CppSQLite3Query::fieldIndex(const wchar_t* name)
{
    checkStatement();
    if (name) {
        const std::string wanted = WideToUtf8(name);
        for (int i = 0; i < m_nCols; ++i) {
            const char* col = sqlite3_column_name(m_pStmt, i);
            if (col && wanted == col)
                return i;
        }
    }
    ThrowWrapper(L"Invalid field name requested");
}

const wchar_t* CppSQLite3Query::fieldName(int col)
{
    checkIndex(col);
    return cacheText(m_names, col, reinterpret_cast<const unsigned char*>(sqlite3_column_name(m_pStmt, col)));
}

const wchar_t* CppSQLite3Query::fieldDeclType(int col)
{
    checkIndex(col);
    return cacheText(m_types, col, reinterpret_cast<const unsigned char*>(sqlite3_column_decltype(m_pStmt, col)));
}

int CppSQLite3Query::fieldDataType(int col)
{
    checkIndex(col);
    return sqlite3_column_type(m_pStmt, col);
}

const wchar_t* CppSQLite3Query::fieldValue(int col)
{
    checkIndex(col);
    return cacheText(m_values, col, sqlite3_column_text(m_pStmt, col));
}

const wchar_t* CppSQLite3Query::fieldValue(const wchar_t* name)
{
    return fieldValue(fieldIndex(name));
}

bool CppSQLite3Query::fieldIsNull(int col)
{
    return fieldDataType(col) == SQLITE_NULL;
}

bool CppSQLite3Query::fieldIsNull(const wchar_t* name)
{
    return fieldIsNull(fieldIndex(name));
}

int CppSQLite3Query::getIntField(int col, int nullValue)
{
    return fieldDataType(col) == SQLITE_NULL ? nullValue : sqlite3_column_int(m_pStmt, col);
}

int CppSQLite3Query::getIntField(const wchar_t* name, int nullValue)
{
    return getIntField(fieldIndex(name), nullValue);
}

double CppSQLite3Query::getFloatField(int col, double nullValue)
{
    return fieldDataType(col) == SQLITE_NULL ? nullValue : sqlite3_column_double(m_pStmt, col);
}

double CppSQLite3Query::getFloatField(const wchar_t* name, double nullValue)
{
    return getFloatField(fieldIndex(name), nullValue);
}

const wchar_t* CppSQLite3Query::getStringField(int col, const wchar_t* nullValue)
{
    if (fieldDataType(col) == SQLITE_NULL)
        return nullValue;
    return cacheText(m_values, col, sqlite3_column_text(m_pStmt, col));
}

const wchar_t* CppSQLite3Query::getStringField(const wchar_t* name, const wchar_t* nullValue)
{
    return getStringField(fieldIndex(name), nullValue);
}

const unsigned char* CppSQLite3Query::getBlobField(int col, int& length)
{
    checkIndex(col);
    // The byte count is only valid once the value has been fetched in its blob form.
    const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(m_pStmt, col));
    length = sqlite3_column_bytes(m_pStmt, col);
    return blob;
}

const unsigned char* CppSQLite3Query::getBlobField(const wchar_t* name, int& length)
{
    return getBlobField(fieldIndex(name), length);
}

bool CppSQLite3Query::eof()
{
    checkStatement();
    return m_bEof;
}

void CppSQLite3Query::nextRow()
{
    checkStatement();
    m_values.clear();
    const int rc = sqlite3_step(m_pStmt);
    if (rc == SQLITE_DONE) {
        m_bEof = true;
        return;
    }
    if (rc == SQLITE_ROW)
        return;
    const std::wstring msg = SQLiteMessage(m_pDB);
    if (m_bOwnStatement)
        sqlite3_finalize(m_pStmt);
    else
        sqlite3_reset(m_pStmt);
    m_pStmt = nullptr;
    m_bEof = true;
    throw CppSQLite3Exception(rc, msg);
}

void CppSQLite3Query::finalize()
{
    if (!m_pStmt)
        return;
    if (!m_bOwnStatement) {
        m_pStmt = nullptr;
        return;
    }
    const int rc = sqlite3_finalize(m_pStmt);
    m_pStmt = nullptr;
    m_values.clear();
    if (rc != SQLITE_OK)
        ThrowSQLite(rc, m_pDB);
}
