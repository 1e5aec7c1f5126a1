// A cursor over the rows of one statement. One thread at a time.
// Texts returned by the column operations stay valid until the next step,
// reset or finalize of the query.
#pragma once

#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Query {
public:
    CppSQLite3Query();
    CppSQLite3Query(sqlite3* db, sqlite3_stmt* stmt, bool eof, bool ownStatement);
    // Moving hands the statement over; the source is left without one.
    CppSQLite3Query(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query(const CppSQLite3Query&) = delete;
    CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
    virtual ~CppSQLite3Query();

    int numFields();
    int fieldIndex(const wchar_t* name);
    const wchar_t* fieldName(int col);
    const wchar_t* fieldDeclType(int col);
    int fieldDataType(int col);

    const wchar_t* fieldValue(int col);
    const wchar_t* fieldValue(const wchar_t* name);
    bool fieldIsNull(int col);
    bool fieldIsNull(const wchar_t* name);

    int getIntField(int col, int nullValue = 0);
    int getIntField(const wchar_t* name, int nullValue = 0);
    double getFloatField(int col, double nullValue = 0.0);
    double getFloatField(const wchar_t* name, double nullValue = 0.0);
    const wchar_t* getStringField(int col, const wchar_t* nullValue = L"");
    const wchar_t* getStringField(const wchar_t* name, const wchar_t* nullValue = L"");
    const unsigned char* getBlobField(int col, int& length);
    const unsigned char* getBlobField(const wchar_t* name, int& length);

    bool eof();
    void nextRow();
    void finalize();

private:
    void checkStatement() const;
    void checkIndex(int col) const;
    const wchar_t* cacheText(std::map<int, std::wstring>& cache, int col, const unsigned char* utf8);
    void release() noexcept;

    sqlite3* m_pDB = nullptr;
    sqlite3_stmt* m_pStmt = nullptr;
    bool m_bEof = true;
    int m_nCols = 0;
    bool m_bOwnStatement = false;
    std::map<int, std::wstring> m_values;  // this row's texts, by column
    std::map<int, std::wstring> m_names;   // column names and declared types
    std::map<int, std::wstring> m_types;
};
