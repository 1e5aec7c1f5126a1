// The one way the SQLite wrapper reports a failure.
#pragma once

#include <string>

// Code of failures the wrapper finds itself.
constexpr int CPPSQLITE_ERROR = 1000;

class CppSQLite3Exception {
public:
    // message: "<code name>[<code>]: <detail>".
    CppSQLite3Exception(int code, const wchar_t* detail);
    CppSQLite3Exception(int code, const std::wstring& detail);
    virtual ~CppSQLite3Exception() = default;

    int errorCode() const { return m_nCode; }
    const wchar_t* errorMessage() const { return m_strMessage.c_str(); }

    // "SQLITE_BUSY" for 5, "CPPSQLITE_ERROR" for 1000, "UNKNOWN_ERROR" for codes without a name.
    static const wchar_t* errorCodeAsString(int code);

private:
    int m_nCode;
    std::wstring m_strMessage;
};
