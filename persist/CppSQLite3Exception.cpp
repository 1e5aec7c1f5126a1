/*
 * Builds the message when the exception is made, from the code's name, its number and the detail,
 * so it stays readable after the connection or statement behind it is gone.
 */
#include "persist/CppSQLite3Exception.h"

#include <cwchar>
#include <vector>

const wchar_t* CppSQLite3Exception::errorCodeAsString(int code)
{
    // The position in the table is the result code, 0 to 25, so the order must not change.
    static const wchar_t* const kNames[] = {
        L"SQLITE_OK", L"SQLITE_ERROR", L"SQLITE_INTERNAL", L"SQLITE_PERM", L"SQLITE_ABORT",
        L"SQLITE_BUSY", L"SQLITE_LOCKED", L"SQLITE_NOMEM", L"SQLITE_READONLY", L"SQLITE_INTERRUPT",
        L"SQLITE_IOERR", L"SQLITE_CORRUPT", L"SQLITE_NOTFOUND", L"SQLITE_FULL", L"SQLITE_CANTOPEN",
        L"SQLITE_PROTOCOL", L"SQLITE_EMPTY", L"SQLITE_SCHEMA", L"SQLITE_TOOBIG", L"SQLITE_CONSTRAINT",
        L"SQLITE_MISMATCH", L"SQLITE_MISUSE", L"SQLITE_NOLFS", L"SQLITE_AUTH", L"SQLITE_FORMAT",
        L"SQLITE_RANGE",
    };
    // Codes past the table, such as 100 and 101, go to the switch; extended codes such as 517 end
    // as UNKNOWN_ERROR.
    if (code >= 0 && code < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
        return kNames[code];
    switch (code) {
    case 100: return L"SQLITE_ROW";
    case 101: return L"SQLITE_DONE";
    case CPPSQLITE_ERROR: return L"CPPSQLITE_ERROR";
    default: return L"UNKNOWN_ERROR";
    }
}

CppSQLite3Exception::CppSQLite3Exception(int code, const wchar_t* detail) : m_nCode(code)
{
    if (!detail)
        detail = L"";
    // The extra 50 cover the name, the number, the punctuation and the terminator: the longest
    // name has 17 characters and an int at most 11. swprintf fails when the buffer is too small
    // instead of cutting the text, so a longer name needs this checked again.
    const size_t size = std::wcslen(detail) + 50;
    std::vector<wchar_t> buf(size);
    std::swprintf(buf.data(), size, L"%ls[%d]: %ls", errorCodeAsString(code), code, detail);
    m_strMessage = buf.data();
}

CppSQLite3Exception::CppSQLite3Exception(int code, const std::wstring& detail)
    : CppSQLite3Exception(code, detail.c_str())
{
}
