/*
 * Covers export of device lists to workbooks and import from them, through CSaveToExcel and
 * through the workbook reader and writer beneath it. Most tests write a file, by Export() or by
 * hand-built XLSX or legacy XLS bytes, read it back with Import() and compare the nine device
 * fields column by column. Row 1 is the header and each further stored row is one device. Open()
 * can succeed on a file it could not read, so GetOpenState() and ReadDevices() carry the verdict.
 * Further tests fix the size limits, the handling of damaged files and the rule that the user's
 * file changes only on a successful save.
 */
#include "TestFiles.h"
#include "XlsBuilder.h"
#include "XlsxBuilder.h"

#include "persist/LanguagePack.h"
#include "persist/SaveToExcel.h"
#include "persist/TextCodec.h"
#include "persist/WorkbookFile.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The parameters follow the column order of the exported sheet, from Type in column 1 to Gateway
// in column 9. Texts longer than their field are cut, and the zeroed record keeps them terminated.
DEVICE_NET_INFO_EX MakeRecord(const char* type, const char* model, const char* ip, int port, const char* mac,
                              const char* serial, const char* version, const char* mask, const char* gateway)
{
    DEVICE_NET_INFO_EX r;
    std::memset(&r, 0, sizeof(r));
    std::strncpy(r.szDeviceType, type, sizeof(r.szDeviceType) - 1);
    std::strncpy(r.szDetailType, model, sizeof(r.szDetailType) - 1);
    std::strncpy(r.szIP, ip, sizeof(r.szIP) - 1);
    r.nPort = port;
    std::strncpy(r.szMac, mac, sizeof(r.szMac) - 1);
    std::strncpy(r.szSerialNo, serial, sizeof(r.szSerialNo) - 1);
    std::strncpy(r.szSoftwareVersion, version, sizeof(r.szSoftwareVersion) - 1);
    std::strncpy(r.szSubmask, mask, sizeof(r.szSubmask) - 1);
    std::strncpy(r.szGateway, gateway, sizeof(r.szGateway) - 1);
    return r;
}

std::vector<DEVICE_NET_INFO_EX> ThreeDevices()
{
    // The third record holds the awkward values: non-ASCII texts, a negative port and an empty
    // serial number.
    return {
        MakeRecord("IPC", "ZEL-IPC-B2", "192.168.1.108", 37777, "aa:bb:cc:00:00:01", "SN0001", "2.800.0000000.1.R",
                   "255.255.255.0", "192.168.1.1"),
        MakeRecord("NVR", "ZEL-NVR-4", "192.168.1.109", 8000, "aa:bb:cc:00:00:02", "SN0002", "4.001.0000000.0.R",
                   "255.255.0.0", "192.168.0.1"),
        MakeRecord("摄像机", "型号-Ω", "10.0.0.3", -1, "aa:bb:cc:00:00:03", "", "V1", "255.0.0.0", "10.0.0.1"),
    };
}

void ExpectSameNineFields(const DEVICE_NET_INFO_EX& want, const DEVICE_INFO& got)
{
    const DEVICE_NET_INFO_EX& r = got.stSearchInfo;
    EXPECT_STREQ(r.szDeviceType, want.szDeviceType);
    EXPECT_STREQ(r.szDetailType, want.szDetailType);
    EXPECT_STREQ(r.szIP, want.szIP);
    EXPECT_EQ(r.nPort, want.nPort);
    EXPECT_STREQ(r.szMac, want.szMac);
    EXPECT_STREQ(r.szSerialNo, want.szSerialNo);
    EXPECT_STREQ(r.szSoftwareVersion, want.szSoftwareVersion);
    EXPECT_STREQ(r.szSubmask, want.szSubmask);
    EXPECT_STREQ(r.szGateway, want.szGateway);
    // Everything else stays zero.
    DEVICE_INFO zero;
    std::memset(&zero, 0, sizeof(zero));
    // The search record is copied from the result, so the comparison below concerns what lies
    // outside it. It is done byte by byte, padding included, which means the import must zero the
    // whole DEVICE_INFO before it fills in fields.
    zero.stSearchInfo = r;
    EXPECT_EQ(std::memcmp(&zero, &got, sizeof(zero)), 0);
}

bool Export(const std::string& path, const std::vector<DEVICE_NET_INFO_EX>& devices)
{
    CSaveToExcel xl;
    // The header is written only if Open() succeeded. From here on the call stands to the left of
    // "&& ok", so each device and the save are still attempted after a failure, while the failure
    // stays in the result.
    bool ok = xl.Open(path) && xl.WriteHeader();
    for (const auto& d : devices)
        ok = xl.WriteDevice(&d) && ok;
    ok = xl.SaveAs(path) && ok;
    xl.Close();
    return ok;
}

bool Import(const std::string& path, std::vector<DEVICE_INFO>& out)
{
    CSaveToExcel xl;
    // The result is not used because Open() also returns true for unreadable and missing files;
    // ReadDevices() then returns false. Devices are added to out, which is not cleared first.
    xl.Open(path);
    bool ok = xl.ReadDevices(&out);
    xl.Close();
    return ok;
}

// Sets the language before each test because header texts go through Translate(), which loads its
// pack once per process. A pack loaded earlier would change the header texts that some tests
// compare with English literals.
class SaveToExcelTest : public ::testing::Test {
protected:
    void SetUp() override { g_nLanguage = 9; }  // no pack: headers are the English keys
    CTestDir m_dir;
};

TEST_F(SaveToExcelTest, ExportOfThreeDevicesReadsBackThroughTheImport)
{
    const std::string path = m_dir.Path("devices.xls");
    const auto devices = ThreeDevices();
    ASSERT_TRUE(Export(path, devices));
    EXPECT_EQ(ReadText(path).substr(0, 2), "PK") << "saved as Office Open XML whatever the name";

    std::vector<DEVICE_INFO> back;
    ASSERT_TRUE(Import(path, back));
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectSameNineFields(devices[i], back[i]);
    }

    // Reads the file again below the device level to check what the import does not show: the
    // header texts and the type of each stored cell.
    CWorkbook book;
    ASSERT_EQ(ReadWorkbookFile(path, book), WorkbookReadResult::Ok);
    CWorksheet* sheet = book.GetActiveSheet();
    ASSERT_NE(sheet, nullptr);
    const wchar_t* headers[9] = {L"Type", L"Model", L"IP", L"Port", L"MAC", L"Serial No.", L"Version",
                                 L"Subnet Mask", L"Gateway"};
    for (int col = 1; col <= 9; ++col)
        EXPECT_EQ(sheet->GetCell(1, col).text, QString::fromWCharArray(Translate(headers[col - 1])).toStdString());
    // Row 2, column 4 is the first device's port, which must be stored as a number and not as
    // text.
    EXPECT_EQ(sheet->GetCell(2, 4).type, CWorkbookCell::Number);
    // A header and three devices fill rows 1 to 4, so row 5 must hold nothing.
    EXPECT_EQ(sheet->GetCell(5, 1).type, CWorkbookCell::Empty);
}

// The first python3 that has openpyxl; empty when none has.
QString PythonWithOpenpyxl()
{
    // The system interpreter is tried before whichever python3 comes first on the search path, as
    // only one of them may have the module.
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        QProcess p;
        p.start(QString::fromLatin1(candidate), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        // waitForFinished also returns false when the program could not be started, so a missing
        // interpreter is passed over like one without openpyxl.
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return QString::fromLatin1(candidate);
    }
    return QString();
}

TEST_F(SaveToExcelTest, ExportIsReadByAnIndependentReader)
{
    const QString python = PythonWithOpenpyxl();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed: the export is not checked by an independent reader";

    const std::string path = m_dir.Path("Device.xls");
    const auto devices = ThreeDevices();
    ASSERT_TRUE(Export(path, devices));

    // openpyxl insists on a known name ending; the content is what is checked.
    const std::string copy = m_dir.Path("copy.xlsx");
    WriteText(copy, ReadText(path));
    // Prints each row as one line of tab-separated values. An empty cell becomes an empty text,
    // and a whole number read as a float is printed as an integer, so that the port compares as
    // "37777" and not "37777.0".
    const char* script =
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in ws.iter_rows(values_only=True):\n"
        "    print('\\t'.join('' if v is None else (str(int(v)) if isinstance(v, float) and v.is_integer() else str(v)) for v in row))\n";
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), QString::fromStdString(copy)});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Dropping empty parts removes the one after the last line break; four lines remain, the
    // header and three devices. An empty cell inside a row is not affected, as its line still has
    // tabs.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Type\tModel\tIP\tPort\tMAC\tSerial No.\tVersion\tSubnet Mask\tGateway"));
    EXPECT_EQ(lines[1], QStringLiteral("IPC\tZEL-IPC-B2\t192.168.1.108\t37777\taa:bb:cc:00:00:01\tSN0001\t"
                                       "2.800.0000000.1.R\t255.255.255.0\t192.168.1.1"));
    // The two tabs in a row are the empty serial number; the columns after it must not move up.
    EXPECT_EQ(lines[3], QString::fromUtf8("摄像机\t型号-Ω\t10.0.0.3\t-1\taa:bb:cc:00:00:03\t\tV1\t255.0.0.0\t10.0.0.1"));
}

TEST_F(SaveToExcelTest, LegacyXlsIsImportedByContent)
{
    // Rows and columns count from 0 in these cells, whereas CWorksheet counts from 1. As the
    // entries below show, the flag chooses between the number and the text that follow it.
    std::vector<XlsCell> cells;
    const char* header[9] = {"Type", "Model", "IP", "Port", "MAC", "Serial No.", "Version", "Subnet Mask", "Gateway"};
    for (int c = 0; c < 9; ++c)
        cells.push_back({0, c, false, 0, header[c]});
    // The null at index 3 is never used as a text: the loop below stores a numeric cell for that
    // column instead.
    const char* row1[9] = {"IPC", "M1", "172.16.0.5", nullptr, "00:11:22:33:44:55", "S1", "1.0", "255.255.0.0", "172.16.0.1"};
    for (int c = 0; c < 9; ++c)
        cells.push_back(c == 3 ? XlsCell{1, c, true, 37777, ""} : XlsCell{1, c, false, 0, row1[c]});
    // This row leaves out most cells, which must come back as empty texts, and has a port that is
    // no number, which must come back as 0.
    cells.push_back({2, 0, false, 0, "NVR"});
    cells.push_back({2, 2, false, 0, "172.16.0.6"});
    cells.push_back({2, 3, false, 0, "not a port"});
    // The name says .xlsx; the content is BIFF8.
    const std::string path = m_dir.Path("legacy.xlsx");
    WriteText(path, BuildXls("Devices", cells));

    CWorkbook book;
    ASSERT_EQ(ReadWorkbookFile(path, book), WorkbookReadResult::Ok);
    EXPECT_EQ(book.GetSheet(0)->GetName(), "Devices");

    std::vector<DEVICE_INFO> back;
    ASSERT_TRUE(Import(path, back));
    ASSERT_EQ(back.size(), 2u);
    ExpectSameNineFields(MakeRecord("IPC", "M1", "172.16.0.5", 37777, "00:11:22:33:44:55", "S1", "1.0",
                                    "255.255.0.0", "172.16.0.1"), back[0]);
    ExpectSameNineFields(MakeRecord("NVR", "", "172.16.0.6", 0, "", "", "", "", ""), back[1]);
}

TEST_F(SaveToExcelTest, DeviceTextsThatAreNotUtf8AreExportedAsValidUtf8)
{
    const std::string path = m_dir.Path("bytes.xls");
    // A lone lead byte, a stray continuation byte and a sequence cut short.
    auto record = MakeRecord("IPC\xff", "M\x80odel", "10.0.0.9", 1, "aa:bb:cc:00:00:09", "S\xe4\xb8", "V1", "", "");
    ASSERT_TRUE(Export(path, {record}));
    const std::string strings = ReadXlsxPart(path, "xl/sharedStrings.xml");
    ASSERT_FALSE(strings.empty());
    // ValidUtf8 replaces invalid bytes, so a text it returns unchanged was valid already.
    EXPECT_EQ(kwpersist::ValidUtf8(strings), strings) << "every XML part must be valid UTF-8";

    std::vector<DEVICE_INFO> back;
    ASSERT_TRUE(Import(path, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_STREQ(back[0].stSearchInfo.szDeviceType, "IPC\xEF\xBF\xBD");
    EXPECT_STREQ(back[0].stSearchInfo.szDetailType, "M\xEF\xBF\xBDodel");
    // Each invalid byte here becomes one replacement character, U+FFFD, which is EF BF BD in
    // UTF-8. The sequence cut short has two bytes left and so gives two of them, while the valid
    // letters around invalid bytes are kept.
    EXPECT_STREQ(back[0].stSearchInfo.szSerialNo, "S\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(SaveToExcelTest, ALegacyWorkbookThatTakesTooMuchIsUnreadableAndTheProgramGoesOn)
{
    // Its dimensions span the whole legacy sheet, which the reader allocates cell by cell.
    const std::string path = m_dir.Path("huge.xls");
    // Two cells in opposite corners are enough: rows 0 to 65535 and columns 0 to 255 make 65,536 x
    // 256 = 16,777,216 cells to allocate.
    WriteText(path, BuildXls("Devices", {{0, 0, false, 0, "Type"}, {65535, 255, true, 1, ""}}));
    CSaveToExcel xl;
    // The state, not this return value, tells that the file could not be read.
    EXPECT_TRUE(xl.Open(path));
    EXPECT_EQ(xl.GetOpenState(), CSaveToExcel::Unreadable);
    std::vector<DEVICE_INFO> out;
    EXPECT_FALSE(xl.ReadDevices(&out));
    xl.Close();

    // A file on which the legacy library reads past a stack buffer (the sanitizers end the
    // reader there; without them the read may go on): the program goes on either way.
    CSaveToExcel crash;
    EXPECT_TRUE(crash.Open(KW_TEST_DATA_DIR "/stack-overread.xls"));
#if defined(__SANITIZE_ADDRESS__)
    // GCC defines this macro when AddressSanitizer is switched on. Only then is the outcome
    // certain, so only then is it checked.
    EXPECT_EQ(crash.GetOpenState(), CSaveToExcel::Unreadable);
#endif
    crash.Close();

    // The next legacy file reads as before.
    const std::string small = m_dir.Path("small.xls");
    // Row 0 is the header and row 1 the single device, with only its IP in column 2. Reading it
    // shows that the two files before it left nothing behind that stops a later import.
    WriteText(small, BuildXls("Devices", {{0, 0, false, 0, "Type"}, {1, 2, false, 0, "10.0.0.1"}}));
    std::vector<DEVICE_INFO> back;
    ASSERT_TRUE(Import(small, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_STREQ(back[0].stSearchInfo.szIP, "10.0.0.1");
}

TEST_F(SaveToExcelTest, ALegacySheetIsReadByItsCellsNotByTheDimensionsItClaims)
{
    // Billions of empty rows: walking them all outlasts the reader's time and the file is lost.
    const std::string path = m_dir.Path("claims.xls");
    // The sheet claims 0xFFFFFFF0 = 4,294,967,280 rows but is built without a single cell, so the
    // name must be read and no rows found.
    const XlsDimensions claimed{0xFFFFFFF0u, 0};
    WriteText(path, BuildXls("Devices", {}, &claimed));
    CWorkbook book;
    ASSERT_EQ(ReadWorkbookFile(path, book), WorkbookReadResult::Ok);
    ASSERT_EQ(book.GetSheetCount(), 1);
    EXPECT_EQ(book.GetSheet(0)->GetName(), "Devices");
    EXPECT_TRUE(book.GetSheet(0)->StoredRows().empty());
}

TEST_F(SaveToExcelTest, ImportCutsAndConvertsCellsByColumn)
{
    const std::string longVersion(200, 'v');
    // Each case fills its own sheet and states how many devices must come back. Texts are cut in
    // bytes but never inside a character: 30 letters and a three-byte character do not fit the
    // type field, so the whole character is dropped and the 30 letters stay. In the last case row
    // 3 is not stored, so rows 2 and 4 give two devices and not three.
    const struct {
        const char* name;
        std::function<void(CWorksheet&)> fill;  // rows from 2; row 1 holds a header
        size_t count;
        std::function<void(const std::vector<DEVICE_INFO>&)> check;
    } kCases[] = {
        {"header only", [](CWorksheet&) {}, 0, [](const std::vector<DEVICE_INFO>&) {}},
        {"IP cut to 15", [](CWorksheet& s) { s.SetText(2, 3, "192.168.100.100:80"); }, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_STREQ(v[0].stSearchInfo.szIP, "192.168.100.100"); }},
        {"version cut to 127", [&](CWorksheet& s) { s.SetText(2, 7, longVersion); }, 1,
         [&](const std::vector<DEVICE_INFO>& v) { EXPECT_EQ(std::string(v[0].stSearchInfo.szSoftwareVersion), longVersion.substr(0, 127)); }},
        {"type cut without splitting a character", [](CWorksheet& s) { s.SetText(2, 1, std::string(30, 'a') + "中"); }, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_EQ(std::string(v[0].stSearchInfo.szDeviceType), std::string(30, 'a')); }},
        {"port text that is no number", [](CWorksheet& s) { s.SetText(2, 4, "abc"); }, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_EQ(v[0].stSearchInfo.nPort, 0); }},
        {"port given as text", [](CWorksheet& s) { s.SetText(2, 4, "8080"); }, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_EQ(v[0].stSearchInfo.nPort, 8080); }},
        {"number in a text column", [](CWorksheet& s) { s.SetNumber(2, 6, 123456); }, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_STREQ(v[0].stSearchInfo.szSerialNo, "123456"); }},
        {"a row the file does not hold is no device", [](CWorksheet& s) { s.SetText(2, 3, "1.1.1.1"); s.SetText(4, 3, "2.2.2.2"); }, 2,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_STREQ(v[1].stSearchInfo.szIP, "2.2.2.2"); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CWorkbook book;
        CWorksheet* sheet = book.AddSheet("Sheet1");
        // The header texts do not matter to the import, which goes by column number; the row only
        // has to be there, since row 1 is skipped.
        for (int col = 1; col <= 9; ++col)
            sheet->SetText(1, col, "h");
        // The book owns the sheet, so the pointer stays usable only as long as the book of this
        // pass lives.
        c.fill(*sheet);
        const std::string path = m_dir.Path("case.xlsx");
        ASSERT_TRUE(WriteWorkbookFile(path, book));
        std::vector<DEVICE_INFO> back;
        ASSERT_TRUE(Import(path, back));
        // Fatal on purpose: the checks index into the list and must not run when it has the wrong
        // length.
        ASSERT_EQ(back.size(), c.count);
        c.check(back);
    }
}

namespace {
// A sheet part's <sheetData> of count rows of one numeric cell each, from row 1.
std::string NumberRows(int count)
{
    // Neither rows nor cells carry a position, so the reader must number them by their order. The
    // first row counts as the header, so n rows give n - 1 devices.
    std::string xml = "<sheetData>";
    for (int r = 1; r <= count; ++r)
        xml += "<row><c><v>1</v></c></row>";
    return xml + "</sheetData>";
}

std::string Nested(int depth)
{
    // The tags are balanced and the XML is well formed; it is the depth that has to be refused.
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    return xml;
}
}  // namespace

TEST_F(SaveToExcelTest, HandMadeWorkbooksAreReadWithinTheImportLimits)
{
    const std::string header = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Type</t></is></c></row>";
    // Each case gives the content of the sheet part, the shared strings it refers to, and the
    // expected state and device count. A null check means that the count is enough. The row limit
    // counts devices without the header, so kMaxImportDeviceRows + 1 rows still load and one row
    // more is refused as a whole instead of being cut. The last valid cell reference is
    // XFD1048576, which is why XFE1 and a row after 1048576 make a sheet unreadable.
    const struct {
        const char* name;
        std::string sheet;
        std::string shared;
        CSaveToExcel::OpenState state;
        size_t devices;
        std::function<void(const std::vector<DEVICE_INFO>&)> check;
    } kCases[] = {
        {"a stored empty row is an empty device",
         "<sheetData>" + header + "<row r=\"3\"/><row r=\"4\"><c r=\"C4\" t=\"inlineStr\"><is><t>1.1.1.4</t></is></c></row></sheetData>",
         "", CSaveToExcel::Loaded, 2,
         [](const std::vector<DEVICE_INFO>& v) {
             // Row 3 is stored without cells and gives an empty device, while row 2 does not
             // appear in the file and gives none. That makes two devices, with row 4 as the
             // second.
             EXPECT_STREQ(v[0].stSearchInfo.szIP, "");
             EXPECT_STREQ(v[1].stSearchInfo.szIP, "1.1.1.4");
         }},
        {"A1 and C1048576 give one device",
         "<sheetData>" + header + "<row r=\"1048576\"><c r=\"C1048576\" t=\"inlineStr\"><is><t>9.9.9.9</t></is></c></row></sheetData>",
         "", CSaveToExcel::Loaded, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_STREQ(v[0].stSearchInfo.szIP, "9.9.9.9"); }},
        {"a row number past the sheet", "<sheetData>" + header + "<row r=\"2147483647\"/><row/></sheetData>", "",
         CSaveToExcel::Unreadable, 0, nullptr},
        {"a row after the last one", "<sheetData><row r=\"1048576\"/><row/></sheetData>", "", CSaveToExcel::Unreadable,
         0, nullptr},
        {"a cell past the last column", "<sheetData><row><c r=\"XFE1\"><v>1</v></c></row></sheetData>", "",
         CSaveToExcel::Unreadable, 0, nullptr},
        {"columns past the device columns are skipped",
         "<sheetData>" + header + "<row r=\"2\"><c r=\"C2\" t=\"s\"><v>0</v></c><c r=\"J2\" t=\"s\"><v>1</v></c>"
         "<c r=\"XFD2\"><v>5</v></c></row></sheetData>",
         "<si><t>2.2.2.2</t></si><si><t>far away</t></si>", CSaveToExcel::Loaded, 1,
         [](const std::vector<DEVICE_INFO>& v) { EXPECT_STREQ(v[0].stSearchInfo.szIP, "2.2.2.2"); }},
        {"escaped characters and entities are decoded",
         "<sheetData>" + header + "<row r=\"2\"><c r=\"C2\" t=\"s\"><v>0</v></c><c r=\"G2\" t=\"s\"><v>1</v></c></row></sheetData>",
         "<si><r><t>1.2</t></r><r><t>.3.4</t></r><rPh><t>x</t></rPh></si><si><t>a_x000D_b&amp;&#x4E2D;_x005F_</t></si>",
         CSaveToExcel::Loaded, 1,
         [](const std::vector<DEVICE_INFO>& v) {
             // The runs "1.2" and ".3.4" of a rich text are joined, and the phonetic text in rPh
             // is left out.
             EXPECT_STREQ(v[0].stSearchInfo.szIP, "1.2.3.4");
             // Decoded in order: _x000D_ is a carriage return, &amp; an ampersand, &#x4E2D; the
             // character with the UTF-8 bytes E4 B8 AD, and _x005F_ an underscore.
             EXPECT_STREQ(v[0].stSearchInfo.szSoftwareVersion, "a\rb&\xE4\xB8\xAD_");
         }},
        {"a shared-string index past the table", "<sheetData><row><c t=\"s\"><v>7</v></c></row></sheetData>",
         "<si><t>a</t></si>", CSaveToExcel::Unreadable, 0, nullptr},
        {"100,000 devices are read", NumberRows(kMaxImportDeviceRows + 1), "", CSaveToExcel::Loaded,
         size_t(kMaxImportDeviceRows), nullptr},
        {"one more is refused", NumberRows(kMaxImportDeviceRows + 2), "", CSaveToExcel::TooManyRows, 0, nullptr},
        {"a sheet of 17 MB once unpacked is no longer too large", "<sheetData>" + header +
         std::string(17 * 1024 * 1024, ' ') + "</sheetData>", "", CSaveToExcel::Loaded, 0, nullptr},
        {"nesting deeper than any workbook", Nested(300), "", CSaveToExcel::Unreadable, 0, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.Path("hand-made.xlsx");
        // Each case starts without the archive of the case before it.
        std::remove(path.c_str());
        ASSERT_TRUE(BuildXlsxFile(path, OneSheetParts(c.sheet, c.shared)));
        CSaveToExcel xl;
        ASSERT_TRUE(xl.Open(path));
        EXPECT_EQ(xl.GetOpenState(), c.state);
        std::vector<DEVICE_INFO> out;
        // Reading succeeds exactly when the state is Loaded, even if the list then holds no device
        // at all.
        EXPECT_EQ(xl.ReadDevices(&out), c.state == CSaveToExcel::Loaded);
        ASSERT_EQ(out.size(), c.devices);
        if (c.check)
            c.check(out);
    }

    SCOPED_TRACE("more sheets than any device list has, all naming one part");
    // The archive stays tiny, as its 300 sheets all refer to one part; a limit on bytes in the
    // file alone would not stop them from being parsed again and again.
    XlsxParts parts = OneSheetParts("<sheetData>" + header + "</sheetData>");
    std::string sheets;
    for (int i = 0; i < 300; ++i)
        sheets += "<sheet name=\"S" + std::to_string(i) + "\" sheetId=\"1\" r:id=\"rId1\"/>";
    // Replaces the workbook part, which OneSheetParts places at index 1. The sheets differ in name
    // only and share one relationship.
    parts[1].second = "<workbook xmlns:r=\"r\"><sheets>" + sheets + "</sheets></workbook>";
    const std::string path = m_dir.Path("many-sheets.xlsx");
    ASSERT_TRUE(BuildXlsxFile(path, parts));
    CSaveToExcel xl;
    ASSERT_TRUE(xl.Open(path));
    EXPECT_EQ(xl.GetOpenState(), CSaveToExcel::Unreadable);
}

namespace {
// "A" for column 1, "I" for 9.
std::string ColumnName(int col)
{
    std::string name;
    // Letters have no zero digit, so 1 is taken off before each division. For column 27, 26 % 26
    // gives "A" and 26 / 26 leaves 1, which gives another "A": "AA". Column 26 gives "Z" and
    // leaves 0. A column below 1 gives an empty name.
    for (; col > 0; col = (col - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (col - 1) % 26));
    return name;
}

// The texts of device i of a generated list; the port is 37777.
std::vector<std::string> GeneratedDevice(long i)
{
    char ip[32], mac[32], serial[32], version[32], model[32];
    std::snprintf(model, sizeof model, "ZEL-B100-%02ld", i % 97);
    std::snprintf(ip, sizeof ip, "10.%ld.%ld.%ld", i / 65536 + 1, (i / 256) % 256, i % 256);
    std::snprintf(mac, sizeof mac, "aa:bb:cc:%02lx:%02lx:%02lx", i >> 16, (i >> 8) & 0xFF, i & 0xFF);
    std::snprintf(serial, sizeof serial, "SN%010ld", i);
    std::snprintf(version, sizeof version, "2.800.%07ld.1.R", i);
    return {"ZEL", model, ip, "37777", mac, serial, version, "255.255.0.0", "10.0.0.1"};
}

// Row r of a device sheet as openpyxl writes it: inline strings, the port a number.
std::string OpenpyxlRow(long r)
{
    static const char* const kHeader[9] = {"Type", "Model", "IP", "Port", "MAC", "Serial No.", "Version",
                                           "Subnet Mask", "Gateway"};
    // Row 1 is the header, so row r holds device r - 2 and the first device stands in row 2.
    const std::vector<std::string> texts =
        r == 1 ? std::vector<std::string>(kHeader, kHeader + 9) : GeneratedDevice(r - 2);
    std::string row = "<row r=\"" + std::to_string(r) + "\">";
    for (int col = 1; col <= 9; ++col) {
        const std::string ref = ColumnName(col) + std::to_string(r);
        // Column 4 is the port. In the header row it is a text like the others, hence the test on
        // r.
        if (col == 4 && r > 1)
            row += "<c r=\"" + ref + "\" t=\"n\"><v>" + texts[3] + "</v></c>";
        else
            row += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + texts[col - 1] + "</t></is></c>";
    }
    return row + "</row>";
}
}  // namespace

TEST_F(SaveToExcelTest, TheLargestListWrittenWithInlineStringsImportsWhole)
{
    // 100,000 devices as openpyxl writes them: its sheet part is about 53 MB once unpacked.
    const long rows = kMaxImportDeviceRows + 1;
    // The markup around the rows also matters: the reader has to pass over elements such as
    // sheetViews and pageMargins that hold no cells.
    const std::string open =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetPr><outlinePr "
        "summaryBelow=\"1\" summaryRight=\"1\"/><pageSetUpPr/></sheetPr><dimension ref=\"A1:I" +
        std::to_string(rows) +
        "\"/><sheetViews><sheetView workbookViewId=\"0\"><selection activeCell=\"A1\" sqref=\"A1\"/></sheetView>"
        "</sheetViews><sheetFormatPr baseColWidth=\"8\" defaultRowHeight=\"15\"/><sheetData>";
    const std::string close = "</sheetData><pageMargins left=\"0.75\" right=\"0.75\" top=\"1\" bottom=\"1\" "
                              "header=\"0.5\" footer=\"0.5\"/></worksheet>";
    const std::string path = m_dir.Path("openpyxl.xlsx");
    // The rows are generated chunk by chunk, so the whole sheet text is never put together here.
    // Chunks count from 0 and rows from 1, hence i + 1. There is no shared-string part because the
    // texts stand in the cells.
    ASSERT_TRUE(StreamXlsxFile(path, RepeatChunks(open, rows, [](long i) { return OpenpyxlRow(i + 1); }, close),
                               nullptr, 1));

    std::vector<DEVICE_INFO> back;
    CSaveToExcel xl;
    ASSERT_TRUE(xl.Open(path));
    // Fatal, since the checks below take elements from fixed places in a list of full length.
    ASSERT_EQ(xl.GetOpenState(), CSaveToExcel::Loaded);
    ASSERT_TRUE(xl.ReadDevices(&back));
    xl.Close();
    ASSERT_EQ(back.size(), size_t(kMaxImportDeviceRows));
    // Takes the first and the last device and the pair at which the second number of the IP
    // changes, 65535 and 65536, where a row lost or counted twice on the way would show as a
    // shifted record.
    for (long i : {0L, 65535L, 65536L, long(kMaxImportDeviceRows - 1)}) {
        SCOPED_TRACE(i);
        const std::vector<std::string> t = GeneratedDevice(i);
        ExpectSameNineFields(MakeRecord(t[0].c_str(), t[1].c_str(), t[2].c_str(), 37777, t[4].c_str(), t[5].c_str(),
                                        t[6].c_str(), t[7].c_str(), t[8].c_str()),
                             back[static_cast<size_t>(i)]);
    }
}

TEST_F(SaveToExcelTest, AFileLargerThanTheLargestListCanBeIsRefusedAsTooLarge)
{
    // The limits are those of the device import itself, so the cases below move with them when
    // they change.
    const WorkbookReadLimits limits = DeviceListReadLimits();
    const std::string sheetOpen = "<worksheet><sheetData>";
    const std::string sheetClose = "</sheetData></worksheet>";
    // The blanks fill the sheet part to the exact byte. With a limit of 10,000, the 22 bytes
    // before and 24 after leave 9,954 blanks: two chunks of 4096 and a rest of 1,762 in front of
    // the closing tags. The second case adds one blank to the rest. The shared-string cases do the
    // same with a count: maxSharedStrings entries load and one more is too large, although the
    // sheet uses only the first.
    const struct {
        const char* name;
        XlsxChunks sheet;
        XlsxChunks shared;
        CSaveToExcel::OpenState state;
    } kCases[] = {
        {"a sheet part of blanks as large as a sheet may be",
         RepeatChunks(sheetOpen, long(limits.maxSheetBytes - sheetOpen.size() - sheetClose.size()) / 4096,
                      [](long) { return std::string(4096, ' '); },
                      std::string((limits.maxSheetBytes - sheetOpen.size() - sheetClose.size()) % 4096, ' ') +
                          sheetClose),
         nullptr, CSaveToExcel::Loaded},
        {"a sheet part one byte larger",
         RepeatChunks(sheetOpen, long(limits.maxSheetBytes - sheetOpen.size() - sheetClose.size()) / 4096,
                      [](long) { return std::string(4096, ' '); },
                      std::string((limits.maxSheetBytes - sheetOpen.size() - sheetClose.size()) % 4096 + 1, ' ') +
                          sheetClose),
         nullptr, CSaveToExcel::TooLarge},
        {"one shared string for every cell of the largest list",
         RepeatChunks(sheetOpen, 1, [](long) { return std::string("<row><c t=\"s\"><v>0</v></c></row>"); }, sheetClose),
         RepeatChunks("<sst>", long(limits.maxSharedStrings), [](long) { return std::string("<si><t>x</t></si>"); },
                      "</sst>"),
         CSaveToExcel::Loaded},
        {"one shared string more",
         RepeatChunks(sheetOpen, 1, [](long) { return std::string("<row><c t=\"s\"><v>0</v></c></row>"); }, sheetClose),
         RepeatChunks("<sst>", long(limits.maxSharedStrings) + 1, [](long) { return std::string("<si><t>x</t></si>"); },
                      "</sst>"),
         CSaveToExcel::TooLarge},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.Path("large.xlsx");
        std::remove(path.c_str());
        // The parts are written as a stream because a sheet at its limit is large when unpacked,
        // though the repeated content packs well.
        ASSERT_TRUE(StreamXlsxFile(path, c.sheet, c.shared, 1));
        CSaveToExcel xl;
        ASSERT_TRUE(xl.Open(path));
        EXPECT_EQ(xl.GetOpenState(), c.state);
        std::vector<DEVICE_INFO> out;
        EXPECT_EQ(xl.ReadDevices(&out), c.state == CSaveToExcel::Loaded);
        xl.Close();
    }
}

TEST(WorkbookReadLimits, EachPartAndAllPartsTogetherAreBounded)
{
    CTestDir dir;
    // A sheet of 1,000 bytes once unpacked, with a shared-string part of 600.
    auto parts = [](size_t sheetBytes, size_t sharedBytes) {
        XlsxParts p = OneSheetParts("<sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData>", "<si><t>x</t></si>");
        // Pads with blanks just before the closing tag, so the XML stays well formed and only its
        // size changes. The wanted size must not be below the size already built, or the unsigned
        // subtraction would wrap. Index 3 is the sheet and index 4 the shared strings.
        p[3].second.insert(p[3].second.size() - std::string("</worksheet>").size(), sheetBytes - p[3].second.size(), ' ');
        p[4].second.insert(p[4].second.size() - std::string("</sst>").size(), sharedBytes - p[4].second.size(), ' ');
        return p;
    };
    const XlsxParts base = parts(1000, 600);
    // The content-types part is left out of the sum. The last checks of this test rely on that:
    // exactly this total is accepted and one byte less is not.
    size_t total = 0;
    for (const auto& p : base)
        if (p.first != "[Content_Types].xml")
            total += p.second.size();
    WorkbookReadLimits limits;
    // This limit concerns the parts that are neither sheet nor shared strings; the larger of the
    // two sets it, so both just fit.
    limits.maxPartBytes = std::max(base[1].second.size(), base[2].second.size());
    limits.maxSheetBytes = 1000;
    limits.maxSharedStringsBytes = 600;
    // When one part grows by a byte, the other shrinks by one: 1001 + 599 and 999 + 601 are both
    // 1600. The sum stays as in the first case, so only the limit of the single part can cause the
    // refusal.
    const struct {
        const char* name;
        XlsxParts parts;
        WorkbookReadResult result;
    } kCases[] = {
        {"every part at its limit", base, WorkbookReadResult::Ok},
        {"the sheet one byte over", parts(1001, 599), WorkbookReadResult::PartTooLarge},
        {"the shared strings one byte over", parts(999, 601), WorkbookReadResult::PartTooLarge},
        {"the workbook part one byte over",
         [&] {
             XlsxParts p = base;
             // Brings the workbook part to one byte above its limit and leaves the other parts at
             // theirs.
             p[1].second.insert(p[1].second.size() - std::string("</workbook>").size(),
                                limits.maxPartBytes + 1 - p[1].second.size(), ' ');
             return p;
         }(),
         WorkbookReadResult::PartTooLarge},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Path("limits.xlsx");
        std::remove(path.c_str());
        ASSERT_TRUE(BuildXlsxFile(path, c.parts));
        CWorkbook book;
        EXPECT_EQ(ReadWorkbookFile(path, book, limits), c.result);
    }

    const std::string path = dir.Path("total.xlsx");
    ASSERT_TRUE(BuildXlsxFile(path, base));
    // The limits of the single parts are still those set above, which every part just meets, so
    // only the total decides between the two results.
    for (const auto& c : {std::make_pair(total, WorkbookReadResult::Ok), std::make_pair(total - 1, WorkbookReadResult::PartTooLarge)}) {
        SCOPED_TRACE("all parts together, limited to " + std::to_string(c.first));
        limits.maxTotalBytes = c.first;
        CWorkbook book;
        EXPECT_EQ(ReadWorkbookFile(path, book, limits), c.second);
    }
}

TEST_F(SaveToExcelTest, FileThatIsNoWorkbookIsReportedUnreadable)
{
    const std::string good = m_dir.Path("good.xlsx");
    ASSERT_TRUE(Export(good, ThreeDevices()));
    const std::string goodBytes = ReadText(good);
    const unsigned char ole2[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // Overwrites the compressed parts, keeping the archive's directory at the end.
    ASSERT_GT(goodBytes.size(), 22u);
    // A ZIP file without an archive comment ends with a record of exactly 22 bytes that tells
    // where its directory starts. The signature check after this confirms that it was found.
    const std::string eocd = goodBytes.substr(goodBytes.size() - 22);
    ASSERT_EQ(eocd.substr(0, 4), std::string("PK\x05\x06", 4));
    // The offset is stored with its lowest byte first at position 16 of the record. Three of its
    // four bytes are enough below 16 MB: 0x10, 0x02, 0x00 would be 0x210 = 528.
    const size_t cdOffset = static_cast<unsigned char>(eocd[16]) | static_cast<unsigned char>(eocd[17]) << 8 |
                            static_cast<unsigned char>(eocd[18]) << 16;
    ASSERT_LT(cdOffset, goodBytes.size());
    std::string damaged = goodBytes;
    // Changes every seventh byte up to the directory. The XOR with a value other than zero alters
    // each byte it touches, so the archive still lists its parts but their content no longer
    // unpacks correctly.
    for (size_t i = 200; i < cdOffset; i += 7)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);

    const struct {
        const char* name;
        std::string bytes;
    } kCases[] = {
        {"text file", "Type,Model,IP\nIPC,M,1.2.3.4\n"},
        {"empty file", ""},
        {"truncated workbook", goodBytes.substr(0, goodBytes.size() / 2)},
        {"zip magic then garbage", std::string("PK\x03\x04", 4) + std::string(600, 'x')},
        {"compound-file magic then garbage", std::string(reinterpret_cast<const char*>(ole2), 8) + std::string(2000, '\x01')},
        {"damaged parts", damaged},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.Path("bad.xls");
        WriteText(path, c.bytes);
        CSaveToExcel xl;
        EXPECT_TRUE(xl.Open(path)) << "a new workbook is held, so an export can still replace the file";
        EXPECT_EQ(xl.GetOpenState(), CSaveToExcel::Unreadable);
        // Starts with one element, so that both an added device and a cleared list would show in
        // the size.
        std::vector<DEVICE_INFO> out(1);
        EXPECT_FALSE(xl.ReadDevices(&out));
        EXPECT_EQ(out.size(), 1u) << "nothing is added";
        xl.Close();
    }

    SCOPED_TRACE("missing file");
    CSaveToExcel xl;
    EXPECT_TRUE(xl.Open(m_dir.Path("nothing-here.xls")));
    // A missing file is no error for Open(): the state is Created and not Unreadable. There is
    // still nothing to import, so ReadDevices() returns false.
    EXPECT_EQ(xl.GetOpenState(), CSaveToExcel::Created);
    std::vector<DEVICE_INFO> out;
    EXPECT_FALSE(xl.ReadDevices(&out));
    EXPECT_TRUE(out.empty());
}

TEST_F(SaveToExcelTest, FailedExportLeavesTheUserFileAndNoTemporaryFiles)
{
    const std::string path = m_dir.Path("precious.xls");
    WriteText(path, "the user's own data");
    CWorkbook book;
    // The name is refused when the workbook is written and not here, so the failure comes while a
    // save to the user's path is under way.
    book.AddSheet("a name longer than thirty-one characters is refused");
    EXPECT_FALSE(WriteWorkbookFile(path, book));
    EXPECT_EQ(ReadText(path), "the user's own data");

    // Open() was not called, so there is no workbook: saving and writing must return false and
    // leave the file alone.
    CSaveToExcel closed;
    EXPECT_FALSE(closed.SaveAs(path)) << "no workbook open";
    EXPECT_FALSE(closed.WriteHeader());
    EXPECT_EQ(ReadText(path), "the user's own data");

    // A successful export replaces the file whole.
    ASSERT_TRUE(Export(path, ThreeDevices()));
    EXPECT_EQ(ReadText(path).substr(0, 2), "PK");

    QDir dir(QString::fromStdString(m_dir.Path()));
    // Looks for leftovers after the failed and the successful save alike.
    EXPECT_EQ(dir.entryList({QStringLiteral("*.tmp*")}, QDir::Files).size(), 0);
}

TEST_F(SaveToExcelTest, ExportOverAnExistingListReplacesItOnlyWhenSaved)
{
    const std::string path = m_dir.Path("Device.xls");
    auto devices = ThreeDevices();
    ASSERT_TRUE(Export(path, devices));
    const std::string before = ReadText(path);

    CSaveToExcel xl;
    // OpenNew starts with an empty workbook although the path holds a list of three devices. That
    // list is not loaded, which is why a single device comes back at the end.
    ASSERT_TRUE(xl.OpenNew(path));
    ASSERT_TRUE(xl.WriteHeader());
    ASSERT_TRUE(xl.WriteDevice(&devices[2]));
    EXPECT_EQ(ReadText(path), before) << "the old list is untouched until the save";
    ASSERT_TRUE(xl.SaveAs(path));
    xl.Close();

    std::vector<DEVICE_INFO> back;
    ASSERT_TRUE(Import(path, back));
    ASSERT_EQ(back.size(), 1u) << "the new list replaces the old one, nothing is appended";
    ExpectSameNineFields(devices[2], back[0]);
}

TEST_F(SaveToExcelTest, RowsGoToTheSheetSelectedByKey)
{
    CWorkbook book;
    // Both sheets start with one row, so the next free row is 2 in either and the row itself
    // cannot tell which sheet was written.
    book.AddSheet("Devices")->SetText(1, 1, "x");
    book.AddSheet("Other")->SetText(1, 1, "header");
    const std::string path = m_dir.Path("two.xlsx");
    ASSERT_TRUE(WriteWorkbookFile(path, book));

    CSaveToExcel xl;
    ASSERT_TRUE(xl.Open(path));
    // A sheet is selected by a key that SetSheetName has tied to a name, not by the name itself.
    // Tying a key to a name that no sheet has still succeeds; it is the selection that fails.
    EXPECT_FALSE(xl.SelectSheet("never set"));
    EXPECT_TRUE(xl.SetSheetName("target", "Other"));
    EXPECT_TRUE(xl.SetSheetName("missing", "No such sheet"));
    EXPECT_FALSE(xl.SelectSheet("missing"));
    ASSERT_TRUE(xl.SelectSheet("target"));
    const auto devices = ThreeDevices();
    ASSERT_TRUE(xl.WriteDevice(&devices[0]));
    ASSERT_TRUE(xl.SaveAs(path));
    xl.Close();

    CWorkbook back;
    ASSERT_EQ(ReadWorkbookFile(path, back), WorkbookReadResult::Ok);
    ASSERT_EQ(back.GetSheetCount(), 2);
    EXPECT_EQ(back.GetSheet(1)->GetCell(2, 3).text, "192.168.1.108");
    // The first sheet would have received the row if the selection had been ignored.
    EXPECT_EQ(back.GetSheet(0)->GetCell(2, 3).type, CWorkbookCell::Empty);
}

TEST(SaveToExcelPath, RootFolderPlusFileNameIsFolded)
{
    const struct {
        const char* in;
        const char* out;
    } kCases[] = {
        {"D://Device.xls", "D:/Device.xls"},
        {"E:/data/list.xls", "E:/data/list.xls"},
        {"//Device.xls", "/Device.xls"},
        {"/home/u//Device.xls", "/home/u//Device.xls"},
        {"list.xls", "list.xls"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CSaveToExcel::NormalizePath(c.in), c.out) << c.in;
}

TEST(SaveToExcelBits, ByteGivesItsBitsLeastSignificantFirst)
{
    // The first character is bit 0 and the last is bit 7. The value 5 is 1 + 4, so bits 0 and 2
    // are set and the result is "10100000"; 0x80 has only bit 7 and gives "00000001".
    const struct {
        unsigned char byte;
        const char* bits;
    } kCases[] = {{5, "10100000"}, {0, "00000000"}, {0xFF, "11111111"}, {0x80, "00000001"}, {0x0E, "01110000"}};
    // The byte is converted to int for the message because a stream would print an unsigned char
    // as a character.
    for (const auto& c : kCases)
        EXPECT_EQ(ByteToBitString(c.byte), c.bits) << int(c.byte);
}

TEST(SaveToExcelMeta, ClassNameIsKnownToTheMetaObject)
{
    CSaveToExcel xl;
    // A QObject class without its own meta object would report the name of its base class here.
    EXPECT_STREQ(xl.metaObject()->className(), "CSaveToExcel");
    // Without a parent no other QObject deletes it, as an object on the stack requires.
    EXPECT_EQ(xl.parent(), nullptr);
}

}  // namespace
