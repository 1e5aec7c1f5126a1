/*
 * Pins down the behaviour of the SQLite wrapper: how it opens and closes connections, runs and
 * binds statements, reads fields and reports errors. Each failing call has to throw a
 * CppSQLite3Exception, which Thrown() catches so that its code and message can be compared. Code
 * 1000 is used for errors found by the wrapper itself; other codes come from SQLite's own set. The
 * tests also fix who holds a statement, since a connection can be closed only after its statements
 * are finalized.
 */
#include "TestFiles.h"

#include "persist/CppSQLite3DB.h"
#include "persist/TextCodec.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

std::wstring W(const std::string& s)
{
    return kwpersist::Utf8ToWide(s);
}

// Runs op and returns the exception it throws; fails the test when it throws none.
CppSQLite3Exception Thrown(const std::function<void()>& op)
{
    try {
        op();
    } catch (const CppSQLite3Exception& e) {
        // Returned by value, so the exception must carry its message along when copied. Exceptions
        // of other types are not caught and fail the test through gtest.
        return e;
    }
    ADD_FAILURE() << "no exception";
    // ADD_FAILURE does not leave the function, so a value is still needed; -1 equals none of the
    // codes that callers compare with.
    return CppSQLite3Exception(-1, L"none");
}

class SQLiteWrapperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db.open(W(m_dir.Path("test.db")).c_str());
        // N is unique so that inserting a value twice gives a constraint error. The five columns
        // and the declared type of Score are checked by name and number below.
        m_db.execDML(L"create table T(ID integer primary key, Name text, Score double, Data blob, N int unique);");
    }
    CTestDir m_dir;
    // Declared after m_dir and therefore destroyed before it, while the directory still exists.
    CppSQLite3DB m_db;
};

TEST(SQLiteException, MessageNamesTheCode)
{
    // A message is the name of the code, the number in brackets, a colon and the detail. A null
    // detail counts as empty, and a number the wrapper has no name for, such as 26 or -3, keeps
    // its number behind UNKNOWN_ERROR.
    const struct {
        int code;
        const wchar_t* detail;
        const wchar_t* message;
    } kCases[] = {
        {1000, L"Database not open", L"CPPSQLITE_ERROR[1000]: Database not open"},
        {5, L"database is locked", L"SQLITE_BUSY[5]: database is locked"},
        {0, nullptr, L"SQLITE_OK[0]: "},
        {25, L"x", L"SQLITE_RANGE[25]: x"},
        {26, L"x", L"UNKNOWN_ERROR[26]: x"},
        {100, L"", L"SQLITE_ROW[100]: "},
        {101, L"", L"SQLITE_DONE[101]: "},
        {-3, L"odd", L"UNKNOWN_ERROR[-3]: odd"},
    };
    for (const auto& c : kCases) {
        CppSQLite3Exception e(c.code, c.detail);
        EXPECT_EQ(e.errorCode(), c.code);
        EXPECT_STREQ(e.errorMessage(), c.message);
        // The copy and the original are both destroyed at the end of each pass, so each needs its
        // own hold on the text.
        CppSQLite3Exception copy = e;
        EXPECT_STREQ(copy.errorMessage(), c.message);
    }
}

TEST(SQLiteClosed, EveryOperationNeedsTheConnection)
{
    CppSQLite3DB db;
    const std::function<void()> kOps[] = {
        [&] { db.execDML(L"select 1;"); },
        [&] { db.execQuery(L"select 1;"); },
        [&] { db.execScalar(L"select 1;"); },
        [&] { db.compileStatement(L"select 1;"); },
        [&] { db.tableExists(L"T"); },
        [&] { db.lastRowId(); },
    };
    for (const auto& op : kOps) {
        CppSQLite3Exception e = Thrown(op);
        EXPECT_EQ(e.errorCode(), 1000);
        EXPECT_STREQ(e.errorMessage(), L"CPPSQLITE_ERROR[1000]: Database not open");
    }
    // Closing a connection that was never opened does nothing, unlike the operations above.
    EXPECT_NO_THROW(db.close());
    db.setBusyTimeout(10);  // stored for the next open
}

TEST(SQLiteOpen, PathThatDoesNotFitIsRefusedNotCut)
{
    CTestDir dir;
    const std::string base = dir.Path() + "/";
    // Adds just enough letters to reach one byte more than the limit; the next name reaches it
    // exactly. Both need a base shorter than kMaxPathBytes, as the unsigned subtraction would wrap
    // otherwise.
    const std::string tooLong = base + std::string(CppSQLite3DB::kMaxPathBytes + 1 - base.size(), 'a');
    const std::string fits = base + std::string(CppSQLite3DB::kMaxPathBytes - base.size(), 'b');
    CppSQLite3DB db;
    CppSQLite3Exception e = Thrown([&] { db.open(W(tooLong).c_str()); });
    EXPECT_EQ(e.errorCode(), SQLITE_CANTOPEN);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(FileExists(tooLong.substr(0, CppSQLite3DB::kMaxPathBytes))) << "no file under the cut name";

    EXPECT_NO_THROW(db.open(W(fits).c_str()));
    EXPECT_TRUE(db.isOpen());
}

TEST(SQLiteOpen, FileThatCannotBeOpenedThrowsItsCode)
{
    CTestDir dir;
    CppSQLite3DB db;
    CppSQLite3Exception e = Thrown([&] { db.open(W(dir.Path("no/such/dir/x.db")).c_str()); });
    EXPECT_EQ(e.errorCode(), SQLITE_CANTOPEN);
    EXPECT_FALSE(db.isOpen());

    // A file that is no database fails at its first use.
    WriteText(dir.Path("text.db"), std::string(4096, 'z'));
    // SQLite reads the file header only when a statement needs it, so opening 4096 letters
    // succeeds and the first write reports SQLITE_NOTADB.
    ASSERT_NO_THROW(db.open(W(dir.Path("text.db")).c_str()));
    CppSQLite3Exception e2 = Thrown([&] { db.execDML(L"create table X(a);"); });
    EXPECT_EQ(e2.errorCode(), SQLITE_NOTADB);
}

TEST_F(SQLiteWrapperTest, FailedWritesAreNeverSuccess)
{
    // This row gives the unique-constraint case and the compiled statement below something to
    // collide with.
    m_db.execDML(L"insert into T(N) values(1);");
    // A statement of blanks compiles to nothing in SQLite, with no error. The wrapper still has to
    // throw for it, and SQLITE_MISUSE is the code expected.
    const struct {
        const char* name;
        const wchar_t* sql;
        int code;
    } kCases[] = {
        {"syntax error", L"insert into T values(;", SQLITE_ERROR},
        {"unknown table", L"insert into Nope values(1);", SQLITE_ERROR},
        {"unique constraint", L"insert into T(N) values(1);", SQLITE_CONSTRAINT},
        {"empty statement", L"   ", SQLITE_MISUSE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CppSQLite3Exception e = Thrown([&] { m_db.execDML(c.sql); });
        EXPECT_EQ(e.errorCode(), c.code);
        EXPECT_NE(std::wstring(e.errorMessage()).find(L"]: "), std::wstring::npos);
    }
    EXPECT_EQ(m_db.execScalar(L"select count(*) from T;"), 1);

    SCOPED_TRACE("compiled statement");
    CppSQLite3Statement st = m_db.compileStatement(L"insert into T(N) values(?);");
    // Parameters count from 1, so this binds the value 1 to the first parameter, and it repeats
    // the row inserted above.
    st.bind(1, 1);
    CppSQLite3Exception e = Thrown([&] { st.execDML(); });
    EXPECT_EQ(e.errorCode(), SQLITE_CONSTRAINT) << "the step's code, never 0";
    st.bind(1, 2);
    EXPECT_EQ(st.execDML(), 1) << "the statement is usable again after a failure";
    st.finalize();
    // SQLite would answer SQLITE_BUSY here if one of the failed calls had kept its statement.
    EXPECT_NO_THROW(m_db.close()) << "no statement is left behind by the failures";
}

TEST_F(SQLiteWrapperTest, ReadOnlyConnectionRefusesWrites)
{
    // query_only makes SQLite refuse changes on this connection until it is switched off again;
    // the insert must report this and leave the table empty.
    m_db.execDML(L"pragma query_only = 1;");
    CppSQLite3Exception e = Thrown([&] { m_db.execDML(L"insert into T(N) values(5);"); });
    EXPECT_EQ(e.errorCode(), SQLITE_READONLY);
    m_db.execDML(L"pragma query_only = 0;");
    EXPECT_EQ(m_db.execScalar(L"select count(*) from T;"), 0);
}

TEST_F(SQLiteWrapperTest, QueriesAndScalars)
{
    CppSQLite3Query empty = m_db.execQuery(L"select * from T;");
    // A query without rows is at its end at once, but its columns are already known.
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.numFields(), 5);
    // No row is an error for execScalar, not a zero, so callers can tell it from a stored 0 or
    // null.
    CppSQLite3Exception e = Thrown([&] { m_db.execScalar(L"select N from T;"); });
    EXPECT_EQ(e.errorCode(), 1000);
    EXPECT_STREQ(e.errorMessage(), L"CPPSQLITE_ERROR[1000]: Invalid scalar query");

    // Values are converted to int as SQLite does it: leading blanks are skipped and the number at
    // the start of a text is used, text without one gives 0, null gives 0, and 3.9 is truncated to
    // 3.
    const struct {
        const wchar_t* sql;
        int value;
    } kScalars[] = {
        {L"select 42;", 42},
        {L"select '  -17 apples';", -17},
        {L"select 'apples';", 0},
        {L"select null;", 0},
        {L"select 3.9;", 3},
    };
    for (const auto& c : kScalars)
        EXPECT_EQ(m_db.execScalar(c.sql), c.value) << QString::fromWCharArray(c.sql).toStdString();

    EXPECT_TRUE(m_db.tableExists(L"T"));
    EXPECT_FALSE(m_db.tableExists(L"t'); drop table T; --"));
    EXPECT_TRUE(m_db.tableExists(L"T")) << "the name is bound, never pasted into the SQL";
}

TEST_F(SQLiteWrapperTest, FieldAccessByIndexAndName)
{
    CppSQLite3Statement ins = m_db.compileStatement(L"insert into T(Name, Score, Data, N) values(?, ?, ?, ?);");
    // The zero bytes at the start and in the middle would end a C string early, so this blob comes
    // back whole only if its length is stored and read separately.
    const unsigned char blob[5] = {0, 1, 2, 0, 0xFF};
    ins.bind(1, L"名前 one");
    ins.bind(2, 2.5);
    ins.bind(3, blob, 5);
    ins.bind(4, 7);
    EXPECT_EQ(ins.execDML(), 1);
    EXPECT_EQ(m_db.lastRowId(), 1);
    // The statement runs again with new values. Bindings survive a run in SQLite, so an N left at
    // 7 would break the unique constraint; null may occur in a unique column more than once.
    ins.bindNull(1);
    ins.bindNull(2);
    ins.bindNull(3);
    ins.bindNull(4);
    EXPECT_EQ(ins.execDML(), 1);

    CppSQLite3Query q = m_db.execQuery(L"select ID, Name, Score, Data, N from T order by ID;");
    // execQuery already stands on the first row, so fields can be read before any nextRow(). Field
    // indexes start at 0, unlike those of bind().
    ASSERT_FALSE(q.eof());
    EXPECT_STREQ(q.fieldName(1), L"Name");
    EXPECT_STREQ(q.fieldDeclType(2), L"double");
    EXPECT_EQ(q.fieldIndex(L"Score"), 2);
    EXPECT_STREQ(q.getStringField(L"Name"), L"名前 one");
    EXPECT_DOUBLE_EQ(q.getFloatField(2), 2.5);
    EXPECT_EQ(q.getIntField(L"N"), 7);
    int len = -1;
    const unsigned char* data = q.getBlobField(3, len);
    ASSERT_EQ(len, 5) << "the length of the blob itself";
    EXPECT_EQ(std::memcmp(data, blob, 5), 0);

    q.nextRow();
    ASSERT_FALSE(q.eof());
    EXPECT_TRUE(q.fieldIsNull(1));
    EXPECT_EQ(q.fieldValue(1), nullptr);
    // The second argument is the value returned for a null field; without one, as with fieldValue
    // above, a null field is a null pointer.
    EXPECT_STREQ(q.getStringField(1, L"none"), L"none");
    EXPECT_EQ(q.getIntField(4, -9), -9);
    EXPECT_DOUBLE_EQ(q.getFloatField(L"Score", 1.25), 1.25);
    q.nextRow();
    EXPECT_TRUE(q.eof());

    // The query is past its last row here, yet index and name are still checked. Five columns
    // allow the indexes 0 to 4, and names are compared with their case, so "score" does not find
    // "Score".
    const struct {
        const char* name;
        std::function<void()> op;
        const wchar_t* message;
    } kErrors[] = {
        {"index too large", [&] { q.fieldValue(5); }, L"CPPSQLITE_ERROR[1000]: Invalid field index requested"},
        {"negative index", [&] { q.getIntField(-1); }, L"CPPSQLITE_ERROR[1000]: Invalid field index requested"},
        {"name in another case", [&] { q.fieldIndex(L"score"); }, L"CPPSQLITE_ERROR[1000]: Invalid field name requested"},
        {"null name", [&] { q.fieldIndex(nullptr); }, L"CPPSQLITE_ERROR[1000]: Invalid field name requested"},
    };
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(Thrown(c.op).errorMessage(), c.message);
    }
}

TEST_F(SQLiteWrapperTest, MovedAndFinalizedObjectsHaveNoStatement)
{
    CppSQLite3Query q = m_db.execQuery(L"select 1;");
    // Moving hands over the statement and leaves the source without one. The source, a finalized
    // object and a default-constructed one all throw the same message when used.
    CppSQLite3Query moved = std::move(q);
    EXPECT_FALSE(moved.eof());
    const wchar_t* kNoStatement = L"CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer";
    EXPECT_STREQ(Thrown([&] { q.eof(); }).errorMessage(), kNoStatement);
    moved.finalize();
    EXPECT_STREQ(Thrown([&] { moved.nextRow(); }).errorMessage(), kNoStatement);

    CppSQLite3Query def;
    EXPECT_STREQ(Thrown([&] { def.numFields(); }).errorMessage(), kNoStatement);

    CppSQLite3Statement st = m_db.compileStatement(L"select 1;");
    CppSQLite3Statement other = std::move(st);
    EXPECT_STREQ(Thrown([&] { st.bind(1, 1); }).errorMessage(), kNoStatement);
    other.finalize();
    EXPECT_STREQ(Thrown([&] { other.execDML(); }).errorMessage(), kNoStatement);
    // Unlike the other calls, reset() and finalize() accept an object without a statement, so
    // cleaning up twice does no harm.
    EXPECT_NO_THROW(other.reset());
    EXPECT_NO_THROW(other.finalize());

    SCOPED_TRACE("bind out of range");
    // One parameter means that 1 is the only valid index; 3, 0 and 9 are all refused. The message
    // also names the kind of value being bound.
    CppSQLite3Statement st2 = m_db.compileStatement(L"select ?;");
    CppSQLite3Exception e = Thrown([&] { st2.bind(3, L"x"); });
    EXPECT_EQ(e.errorCode(), SQLITE_RANGE);
    EXPECT_STREQ(e.errorMessage(), L"SQLITE_RANGE[25]: Error binding string param");
    EXPECT_EQ(Thrown([&] { st2.bind(0, 1); }).errorCode(), SQLITE_RANGE);
    EXPECT_STREQ(Thrown([&] { st2.bindNull(9); }).errorMessage(), L"SQLITE_RANGE[25]: Error binding NULL param");
}

TEST_F(SQLiteWrapperTest, CloseWithAnOpenQueryFailsAndCanBeRetried)
{
    {
        // The inner block matters: the query is destroyed at its end and finalizes its statement,
        // which is what lets the second close() succeed.
        CppSQLite3Query q = m_db.execQuery(L"select * from T;");
        CppSQLite3Exception e = Thrown([&] { m_db.close(); });
        EXPECT_EQ(e.errorCode(), SQLITE_BUSY);
        EXPECT_TRUE(m_db.isOpen()) << "the handle is kept for another try";
    }
    EXPECT_NO_THROW(m_db.close());
    EXPECT_FALSE(m_db.isOpen());
}

TEST_F(SQLiteWrapperTest, BusyDatabaseReportsBusyAfterTheTimeout)
{
    // A short wait, in milliseconds, keeps the test quick; the busy error arrives only once it has
    // passed.
    m_db.setBusyTimeout(50);
    CppSQLite3DB other;
    other.open(W(m_dir.Path("test.db")).c_str());
    // An exclusive transaction on a second connection to the same file locks out the insert until
    // the rollback below.
    other.execDML(L"begin exclusive;");
    CppSQLite3Exception e = Thrown([&] { m_db.execDML(L"insert into T(N) values(99);"); });
    EXPECT_EQ(e.errorCode(), SQLITE_BUSY);
    other.execDML(L"rollback;");
    EXPECT_NO_THROW(m_db.execDML(L"insert into T(N) values(99);"));
}

}  // namespace
