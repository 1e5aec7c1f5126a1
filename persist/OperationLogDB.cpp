#include "persist/OperationLogDB.h"

#include "persist/TextCodec.h"
#include "platform/DebugOutput.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <cstring>
#include <ctime>
#include <cwchar>

using kwpersist::CopyUtf8Field;
using kwpersist::Utf8ToWide;
using kwpersist::WideToUtf8;

namespace {

COperationLogDB* g_pInstance = nullptr;

struct TableDef {
    const wchar_t* name;
    const wchar_t* create;
};

const TableDef kTables[] = {
    {L"DeviceInfo", L"create table DeviceInfo(ID integer primary key, IP char(20), Port int, Mac char(20), Type char(20),SN char(20));"},
    {L"EventType", L"create table EventType(ID int, Name char(20));"},
    {L"LogInfo", L"create table LogInfo(ID integer primary key, DeviceID int, EventID int, LoginID int, Chn int, Time double, Status int, Remarks char(50));"},
    {L"Login", L"create table Login(ID integer primary key, DeviceID int, LoginID double, Time double, Type int, Status int, Remarks char(50));"},
};

const wchar_t* const kEventTypes[] = {
    L"CodeConfig", L"VideoConfig", L"BLCConfig", L"TimeConfig",
    L"ClearConfig", L"ModifyIP", L"Upgrade", L"Day/NightConfig",
};

double Now()
{
    return static_cast<double>(std::time(nullptr));
}

std::wstring FieldText(const char* field, size_t size)
{
    return Utf8ToWide(std::string(field, strnlen(field, size)));
}

// Column text as UTF-8, or nothing for NULL.
bool ColumnText(CppSQLite3Query& q, int col, std::string& out)
{
    if (q.fieldIsNull(col))
        return false;
    const wchar_t* v = q.fieldValue(col);
    out = WideToUtf8(v ? v : L"");
    return true;
}

void TimeText(CppSQLite3Query& q, int col, char* out, size_t size)
{
    if (q.fieldIsNull(col))
        return;
    const long long t = static_cast<long long>(q.getFloatField(col));
    CopyUtf8Field(out, size, std::to_string(t));
}

void Trace(const wchar_t* sql)
{
    DebugOutputLine("%s", QString::fromWCharArray(sql).toUtf8().constData());
}

}  // namespace

COperationLogDB* COperationLogDB::GetInstance()
{
    if (!g_pInstance)
        g_pInstance = new COperationLogDB;
    return g_pInstance;
}

void COperationLogDB::ReleaseInstance()
{
    delete g_pInstance;
    g_pInstance = nullptr;
}

COperationLogDB::COperationLogDB() = default;

COperationLogDB::~COperationLogDB() = default;

void COperationLogDB::OpenAndCreate(const wchar_t* path)
{
    open(path);
    for (const TableDef& t : kTables) {
        if (tableExists(t.name))
            continue;
        execDML(t.create);
        if (std::wcscmp(t.name, L"EventType") == 0) {
            CppSQLite3Statement stmt = compileStatement(L"insert into EventType values(?, ?);");
            for (int id = 0; id < static_cast<int>(sizeof(kEventTypes) / sizeof(kEventTypes[0])); ++id) {
                stmt.bind(1, id);
                stmt.bind(2, kEventTypes[id]);
                stmt.execDML();
            }
        }
    }
}

void COperationLogDB::Reset(const std::wstring& path, const std::vector<std::shared_ptr<DEVICE_INFO>>& devices)
{
    close();
    const bool deleted = QFile::remove(QString::fromStdWString(path));
    OpenAndCreate(path.c_str());
    if (deleted) {
        for (const auto& dev : devices)
            if (dev)
                AddDevice(dev->stSearchInfo);
    }
    if (m_pSink)
        m_pSink->OnReset(deleted);
}

bool COperationLogDB::FindDevice(const std::wstring& mac, const std::wstring& ip, int& deviceId)
{
    CppSQLite3Statement stmt = compileStatement(L"select ID from DeviceInfo where Mac = ? and IP = ?;");
    stmt.bind(1, mac.c_str());
    stmt.bind(2, ip.c_str());
    CppSQLite3Query q = stmt.execQuery();
    if (q.eof())
        return false;
    deviceId = q.getIntField(0, 0);
    return true;
}

bool COperationLogDB::FindLogin(int deviceId, double loginId, int& loginRowId)
{
    CppSQLite3Statement stmt = compileStatement(L"select ID from Login where DeviceID = ? and LoginID = ?;");
    stmt.bind(1, deviceId);
    stmt.bind(2, loginId);
    CppSQLite3Query q = stmt.execQuery();
    if (q.eof())
        return false;
    loginRowId = q.getIntField(0, 0);
    return true;
}

void COperationLogDB::AddDeviceByAddress(const std::wstring& ip, int port)
{
    {
        CppSQLite3Statement find =
            compileStatement(L"select ID from DeviceInfo where Mac = 'NULL' and IP = ? and Port = ?;");
        find.bind(1, ip.c_str());
        find.bind(2, port);
        CppSQLite3Query q = find.execQuery();
        if (!q.eof())
            return;
    }
    CppSQLite3Statement insert = compileStatement(L"insert into DeviceInfo(IP, Port, Mac) values(?, ?, 'NULL');");
    insert.bind(1, ip.c_str());
    insert.bind(2, port);
    insert.execDML();
}

void COperationLogDB::AddDevice(const DEVICE_NET_INFO_EX& r)
{
    const std::wstring mac = FieldText(r.szMac, sizeof(r.szMac));
    const std::wstring ip = FieldText(r.szIP, sizeof(r.szIP));
    int id = 0;
    if (FindDevice(mac, ip, id))
        return;
    CppSQLite3Statement insert =
        compileStatement(L"insert into DeviceInfo(IP, Port, Mac, Type, SN) values(?, ?, ?, ?, ?);");
    insert.bind(1, ip.c_str());
    insert.bind(2, static_cast<int>(r.nPort));
    insert.bind(3, mac.c_str());
    insert.bind(4, FieldText(r.szDeviceType, sizeof(r.szDeviceType)).c_str());
    insert.bind(5, FieldText(r.szSerialNo, sizeof(r.szSerialNo)).c_str());
    insert.execDML();
}

void COperationLogDB::AddLogin(const LOG_LOGIN_ENTRY& entry)
{
    int deviceId = 0;
    if (!FindDevice(entry.strMac, entry.strIP, deviceId))
        return;
    int loginRowId = 0;
    if (!FindLogin(deviceId, entry.dLoginID, loginRowId)) {
        const wchar_t* sql = L"insert into Login(DeviceID, LoginID, Time, Type, Status, Remarks) values(?, ?, ?, ?, ?, ?);";
        Trace(sql);
        CppSQLite3Statement insert = compileStatement(sql);
        insert.bind(1, deviceId);
        insert.bind(2, entry.dLoginID);
        insert.bind(3, Now());
        insert.bind(4, entry.nLoginType);
        insert.bind(5, entry.nStatus);
        insert.bind(6, entry.strRemarks.c_str());
        insert.execDML();
        return;
    }
    const wchar_t* remarksSql = L"update Login set Remarks = ? where DeviceID = ? and LoginID = ?;";
    Trace(remarksSql);
    CppSQLite3Statement remarks = compileStatement(remarksSql);
    remarks.bind(1, entry.strRemarks.c_str());
    remarks.bind(2, deviceId);
    remarks.bind(3, entry.dLoginID);
    remarks.execDML();
    const wchar_t* statusSql = L"update Login set Status = ? where DeviceID = ? and LoginID = ?;";
    Trace(statusSql);
    CppSQLite3Statement status = compileStatement(statusSql);
    status.bind(1, entry.nStatus);
    status.bind(2, deviceId);
    status.bind(3, entry.dLoginID);
    status.execDML();
}

void COperationLogDB::AddEvent(const LOG_EVENT_ENTRY& entry)
{
    int deviceId = 0;
    if (!FindDevice(entry.strMac, entry.strIP, deviceId))
        return;
    int loginRowId = 0;
    if (!FindLogin(deviceId, entry.dLoginID, loginRowId))
        return;
    if (entry.nStatus == 0) {
        CppSQLite3Statement remarks = compileStatement(L"update Login set Remarks = ? where ID = ?;");
        remarks.bind(1, entry.strRemarks.c_str());
        remarks.bind(2, loginRowId);
        remarks.execDML();
    }
    CppSQLite3Statement insert = compileStatement(
        L"insert into LogInfo(DeviceID, EventID, LoginID, Chn, Time, Status, Remarks) values(?, ?, ?, ?, ?, ?, ?);");
    insert.bind(1, deviceId);
    insert.bind(2, entry.nEventType);
    insert.bind(3, loginRowId);
    insert.bind(4, entry.nChannel);
    insert.bind(5, Now());
    insert.bind(6, entry.nStatus);
    insert.bind(7, entry.strRemarks.c_str());
    insert.execDML();
}

void COperationLogDB::LoadLogins()
{
    auto list = std::make_shared<std::vector<TABLE_DEVINFO>>();
    // Columns: ID, DeviceID, LoginID, Time, Type, Status, Remarks.
    CppSQLite3Query q = execQuery(L"select * from Login order by 1;");
    CppSQLite3Statement devStmt = compileStatement(L"select IP, Port, Mac, Type, SN from DeviceInfo where ID = ?;");
    for (; !q.eof(); q.nextRow()) {
        TABLE_DEVINFO rec;
        std::memset(&rec, 0, sizeof(rec));
        std::string text;
        rec.nLoginRowID = q.getIntField(0, 0);
        TimeText(q, 3, rec.szLoginTime, sizeof(rec.szLoginTime));
        rec.nLoginType = q.getIntField(4, 0);
        rec.nStatus = q.getIntField(5, 0);
        if (ColumnText(q, 6, text))
            CopyUtf8Field(rec.szRemarks, sizeof(rec.szRemarks), text);
        const int deviceId = q.getIntField(1, 0);
        if (deviceId != 0)
            rec.nDeviceID = deviceId;
        devStmt.reset();
        devStmt.bind(1, deviceId);
        CppSQLite3Query d = devStmt.execQuery();
        if (!d.eof()) {
            if (ColumnText(d, 0, text))
                CopyUtf8Field(rec.szIP, sizeof(rec.szIP), text);
            rec.nPort = d.getIntField(1, 0);
            if (ColumnText(d, 2, text))
                CopyUtf8Field(rec.szMac, sizeof(rec.szMac), text);
            if (ColumnText(d, 3, text))
                CopyUtf8Field(rec.szDevType, sizeof(rec.szDevType), text);
            if (ColumnText(d, 4, text))
                CopyUtf8Field(rec.szSerialNo, sizeof(rec.szSerialNo), text);
        }
        list->push_back(rec);
    }
    if (m_pSink)
        m_pSink->OnLoginList(list);
}

void COperationLogDB::LoadEvents(int deviceId, int loginRowId)
{
    auto list = std::make_shared<std::vector<TABLE_LOGINFO>>();
    CppSQLite3Statement stmt = compileStatement(
        L"select ID, EventID, Chn, Time, Status, Remarks from LogInfo where DeviceID = ? and LoginID = ?;");
    stmt.bind(1, deviceId);
    stmt.bind(2, loginRowId);
    CppSQLite3Query q = stmt.execQuery();
    for (; !q.eof(); q.nextRow()) {
        TABLE_LOGINFO rec;
        std::memset(&rec, 0, sizeof(rec));
        std::string text;
        rec.nEventRowID = q.getIntField(0, 0);
        rec.nEventType = q.getIntField(1, 0);
        rec.nChannel = q.getIntField(2, 0);
        TimeText(q, 3, rec.szTime, sizeof(rec.szTime));
        rec.nStatus = q.getIntField(4, 0);
        if (ColumnText(q, 5, text))
            CopyUtf8Field(rec.szRemarks, sizeof(rec.szRemarks), text);
        list->push_back(rec);
    }
    if (m_pSink)
        m_pSink->OnEventList(deviceId, loginRowId, list);
}
