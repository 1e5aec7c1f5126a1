/*
 * Exercises the operation log on a real SQLite file: devices, the logins made to them and the
 * events within a login. Records depend on each other in that order, so a login is stored only for
 * a known device and an event only for a known login. Load calls do not return data but hand a
 * list to the sink, which here keeps it for the checks. Row counts are read with plain SQL on the
 * same connection, and the remaining tests cover Reset(), thrown errors and the single shared
 * instance.
 */
#include "TestFiles.h"

#include "persist/OperationLogDB.h"
#include "persist/TextCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Keeps the latest list of each kind and every reset result. The lists stay null and the IDs -1
// until a callback arrives, so a test can tell "not called" from "called with an empty list";
// resets grows with each call and so shows how often it happened.
struct RecordingSink : IOperationLogSink {
    void OnLoginList(std::shared_ptr<std::vector<TABLE_DEVINFO>> l) override { logins = l; }
    void OnEventList(int d, int l, std::shared_ptr<std::vector<TABLE_LOGINFO>> e) override
    {
        deviceId = d;
        loginRowId = l;
        events = e;
    }
    void OnReset(bool deleted) override { resets.push_back(deleted); }

    std::shared_ptr<std::vector<TABLE_DEVINFO>> logins;
    std::shared_ptr<std::vector<TABLE_LOGINFO>> events;
    int deviceId = -1, loginRowId = -1;
    std::vector<bool> resets;
};

DEVICE_NET_INFO_EX Device(const char* ip, const char* mac)
{
    DEVICE_NET_INFO_EX r;
    // Zeroing first makes each strncpy of size minus one leave a terminated string, and gives the
    // fields not set here a known value.
    std::memset(&r, 0, sizeof(r));
    std::strncpy(r.szIP, ip, sizeof(r.szIP) - 1);
    std::strncpy(r.szMac, mac, sizeof(r.szMac) - 1);
    std::strncpy(r.szDeviceType, "IPC", sizeof(r.szDeviceType) - 1);
    std::strncpy(r.szSerialNo, "SN9", sizeof(r.szSerialNo) - 1);
    r.nPort = 37777;
    return r;
}

LOG_LOGIN_ENTRY Login(const wchar_t* ip, const wchar_t* mac, double id, int status, const wchar_t* remarks)
{
    LOG_LOGIN_ENTRY e;
    e.strIP = ip;
    e.strMac = mac;
    e.dLoginID = id;
    e.nLoginType = 2;
    e.nStatus = status;
    e.strRemarks = remarks;
    return e;
}

LOG_EVENT_ENTRY Event(const wchar_t* ip, const wchar_t* mac, double id, int status, const wchar_t* remarks)
{
    LOG_EVENT_ENTRY e;
    e.strIP = ip;
    e.strMac = mac;
    e.dLoginID = id;
    e.nStatus = status;
    e.nEventType = 5;
    e.nChannel = 1;
    e.strRemarks = remarks;
    return e;
}

class OperationLogDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is set before the database is opened, so it is in place for whatever a test
        // does next.
        m_path = kwpersist::Utf8ToWide(m_dir.Path("log.db"));
        m_log.SetSink(&m_sink);
        m_log.OpenAndCreate(m_path.c_str());
    }
    int Count(const wchar_t* table)
    {
        // The table name is pasted into the SQL, so this helper is meant for the fixed names used
        // in these tests.
        return m_log.execScalar((std::wstring(L"select count(*) from ") + table + L";").c_str());
    }

    // Members are destroyed in reverse order: m_log goes first, while the sink it points to and
    // the directory holding its file still exist.
    CTestDir m_dir;
    std::wstring m_path;
    RecordingSink m_sink;
    COperationLogDB m_log;
};

TEST_F(OperationLogDBTest, OpeningCreatesTheTablesOnce)
{
    for (const wchar_t* t : {L"DeviceInfo", L"EventType", L"LogInfo", L"Login"})
        EXPECT_TRUE(m_log.tableExists(t));
    EXPECT_EQ(Count(L"EventType"), 8);
    CppSQLite3Query q = m_log.execQuery(L"select Name from EventType where ID = 7;");
    EXPECT_STREQ(q.fieldValue(0), L"Day/NightConfig");
    // SQLite refuses to close a connection that still has an unfinalized statement, so the query
    // has to end before close().
    q.finalize();
    m_log.close();
    // Opening a file that already has its tables must not insert the eight event types a second
    // time.
    m_log.OpenAndCreate(m_path.c_str());
    EXPECT_EQ(Count(L"EventType"), 8);
}

TEST_F(OperationLogDBTest, DevicesAreKeptOncePerMacAndIp)
{
    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    // A device is identified by MAC and IP together: the same pair is stored once, while another
    // MAC at the same IP makes a second row.
    EXPECT_EQ(Count(L"DeviceInfo"), 1);
    m_log.AddDevice(Device("10.0.0.1", "aa:02"));
    EXPECT_EQ(Count(L"DeviceInfo"), 2);
    m_log.AddDeviceByAddress(L"10.0.0.9", 80);
    m_log.AddDeviceByAddress(L"10.0.0.9", 80);
    m_log.AddDeviceByAddress(L"10.0.0.9", 81);
    // For devices added by address the port counts too: port 80 twice gives one row and port 81
    // another, so 2 rows become 4.
    EXPECT_EQ(Count(L"DeviceInfo"), 4);
    // Texts that look like SQL are stored as they are.
    m_log.AddDevice(Device("1'); drop table Login; --", "x"));
    EXPECT_TRUE(m_log.tableExists(L"Login"));
    EXPECT_EQ(Count(L"DeviceInfo"), 5);
}

TEST_F(OperationLogDBTest, LoginsAreRecordedOnlyForKnownDevicesAndUpdatedInPlace)
{
    // The login of an unknown device is dropped without an exception, so only the row count shows
    // it.
    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 11, 0, L"unknown device"));
    EXPECT_EQ(Count(L"Login"), 0);

    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 11, 0, L"first"));
    const int time = m_log.execScalar(L"select Time from Login;");
    // Same IP, MAC and login ID as the first login, so the existing row is updated. Status and
    // remarks are taken over, while the new type 9 is not.
    LOG_LOGIN_ENTRY second = Login(L"10.0.0.1", L"aa:01", 11, 3, L"second");
    second.nLoginType = 9;
    m_log.AddLogin(second);
    EXPECT_EQ(Count(L"Login"), 1);

    m_log.LoadLogins();
    ASSERT_TRUE(m_sink.logins);
    ASSERT_EQ(m_sink.logins->size(), 1u);
    const TABLE_DEVINFO& r = (*m_sink.logins)[0];
    EXPECT_STREQ(r.szRemarks, "second");
    EXPECT_EQ(r.nStatus, 3);
    EXPECT_EQ(r.nLoginType, 2) << "the type of the first login is kept";
    EXPECT_EQ(std::string(r.szLoginTime), std::to_string(time));
    EXPECT_STREQ(r.szIP, "10.0.0.1");
    EXPECT_STREQ(r.szMac, "aa:01");
    EXPECT_STREQ(r.szDevType, "IPC");
    EXPECT_STREQ(r.szSerialNo, "SN9");
    EXPECT_EQ(r.nPort, 37777);
    EXPECT_EQ(r.nDeviceID, 1);
    EXPECT_EQ(r.nLoginRowID, 1);
}

TEST_F(OperationLogDBTest, EventsNeedTheirLoginAndStatusZeroSetsTheRemarks)
{
    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    // The device is known but login ID 5 is not, so the event is dropped silently.
    m_log.AddEvent(Event(L"10.0.0.1", L"aa:01", 5, 0, L"no login yet"));
    EXPECT_EQ(Count(L"LogInfo"), 0);

    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 5, 0, L"login"));
    // Both events are stored, but only one with status 0 copies its remarks to the login row.
    m_log.AddEvent(Event(L"10.0.0.1", L"aa:01", 5, 1, L"failed step"));
    m_log.LoadLogins();
    EXPECT_STREQ((*m_sink.logins)[0].szRemarks, "login") << "status 1 leaves the remarks";
    m_log.AddEvent(Event(L"10.0.0.1", L"aa:01", 5, 0, L"done"));
    m_log.LoadLogins();
    EXPECT_STREQ((*m_sink.logins)[0].szRemarks, "done");

    m_log.LoadEvents(1, 1);
    EXPECT_EQ(m_sink.deviceId, 1);
    EXPECT_EQ(m_sink.loginRowId, 1);
    ASSERT_EQ(m_sink.events->size(), 2u);
    EXPECT_STREQ((*m_sink.events)[0].szRemarks, "failed step");
    EXPECT_EQ((*m_sink.events)[0].nEventType, 5);
    EXPECT_EQ((*m_sink.events)[0].nChannel, 1);
    EXPECT_EQ((*m_sink.events)[1].nStatus, 0);

    // No login row 99 exists. The sink still holds the two events from before, so an empty list
    // proves that it was called with an empty result.
    m_log.LoadEvents(1, 99);
    ASSERT_TRUE(m_sink.events);
    EXPECT_TRUE(m_sink.events->empty());
}

TEST_F(OperationLogDBTest, LongRemarksAreCutToTheirField)
{
    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 1, 0, std::wstring(80, L'r').c_str()));
    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 2, 0, (std::wstring(50, L'r') + L"中文").c_str()));
    m_log.LoadLogins();
    ASSERT_EQ(m_sink.logins->size(), 2u);
    // The first remark is cut from 80 to 51 bytes. The second has 50 letters and two characters of
    // three bytes each; the 51st byte would be only the start of a character, so the cut falls
    // back to 50.
    EXPECT_EQ(std::string((*m_sink.logins)[0].szRemarks), std::string(51, 'r'));
    EXPECT_EQ(std::string((*m_sink.logins)[1].szRemarks), std::string(50, 'r')) << "no character is cut in half";
}

TEST_F(OperationLogDBTest, ResetDeletesTheFileAndReinsertsTheDevices)
{
    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 1, 0, L"x"));
    std::vector<std::shared_ptr<DEVICE_INFO>> devices;
    for (const char* ip : {"10.0.0.7", "10.0.0.8"}) {
        auto d = std::make_shared<DEVICE_INFO>();
        d->stSearchInfo = Device(ip, "bb:01");
        devices.push_back(d);
    }
    m_log.Reset(m_path, devices);
    ASSERT_EQ(m_sink.resets, std::vector<bool>{true});
    EXPECT_EQ(Count(L"Login"), 0);
    EXPECT_EQ(Count(L"DeviceInfo"), 2);
    EXPECT_EQ(Count(L"EventType"), 8);
}

TEST_F(OperationLogDBTest, ResetWithoutAFileToDeleteInsertsNoDevices)
{
    auto d = std::make_shared<DEVICE_INFO>();
    d->stSearchInfo = Device("10.0.0.7", "bb:01");
    const std::wstring fresh = kwpersist::Utf8ToWide(m_dir.Path("fresh.db"));
    // No file exists at this path, so the sink is told false. The tables are still created, but
    // the device passed in is not inserted.
    m_log.Reset(fresh, {d});
    ASSERT_EQ(m_sink.resets, std::vector<bool>{false});
    EXPECT_TRUE(m_log.tableExists(L"Login"));
    EXPECT_EQ(Count(L"DeviceInfo"), 0);

    // The sink is optional: without one, Reset() and LoadLogins() still run and their results go
    // nowhere.
    m_log.SetSink(nullptr);
    EXPECT_NO_THROW(m_log.Reset(fresh, {}));
    EXPECT_NO_THROW(m_log.LoadLogins());
}

TEST_F(OperationLogDBTest, FailuresPropagateAsExceptions)
{
    m_log.close();
    EXPECT_THROW(m_log.AddDevice(Device("1.1.1.1", "m")), CppSQLite3Exception);
    EXPECT_THROW(m_log.LoadLogins(), CppSQLite3Exception);
    m_log.OpenAndCreate(m_path.c_str());
    m_log.execDML(L"drop table LogInfo;");
    // The device and the login must exist here. Otherwise the event would be dropped before it
    // reached the missing LogInfo table, and nothing would be thrown.
    m_log.AddDevice(Device("10.0.0.1", "aa:01"));
    m_log.AddLogin(Login(L"10.0.0.1", L"aa:01", 5, 0, L"login"));
    EXPECT_THROW(m_log.AddEvent(Event(L"10.0.0.1", L"aa:01", 5, 0, L"e")), CppSQLite3Exception);
}

TEST(OperationLogInstance, OneInstanceUntilReleased)
{
    COperationLogDB* a = COperationLogDB::GetInstance();
    EXPECT_EQ(COperationLogDB::GetInstance(), a);
    EXPECT_FALSE(a->isOpen());
    COperationLogDB::ReleaseInstance();
    COperationLogDB::ReleaseInstance();
    COperationLogDB* b = COperationLogDB::GetInstance();
    // The address is not compared with the first one, because the allocator may hand out the same
    // memory again.
    EXPECT_NE(b, nullptr);
    COperationLogDB::ReleaseInstance();
}

}  // namespace
