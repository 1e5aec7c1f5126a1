// The device details dialog and the configuration result dialog: the texts they
// show for a record or a result, and how their modal runs end.
#include "Main/CDetialsDlgEventImp.h"
#include "Main/CDetialsResDlgEventImp.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXStatic.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace dlgtest;

// Fills a fixed record field. The rest of the field is zeroed, and a text of N or more characters
// is cut to N and leaves no terminator, as a full field in a record may.
template <size_t N>
void Put(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

// Builds a device record in which only type, model and version vary; the other fields keep the
// values ShowsTheRecord expects. Fields not set here are zero through r{}.
DEVICE_NET_INFO_EX Record(const char* type, const char* model, const char* version)
{
    DEVICE_NET_INFO_EX r{};
    r.nIPVersion = 4;
    Put(r.szIP, "192.168.1.64");
    r.nPort = 37777;
    Put(r.szSubmask, "255.255.255.0");
    Put(r.szGateway, "192.168.1.1");
    Put(r.szMac, "00:12:34:56:78:9a");
    Put(r.szDeviceType, type);
    Put(r.szSerialNo, "SN20170112A");
    Put(r.szSoftwareVersion, version);
    Put(r.szDetailType, model);
    return r;
}

// Reads what the user sees in a details row. A row without a line edit gives "<missing>", so it
// can't be mistaken for an empty field.
QString FieldText(const CDetialsDlgEventImp& dlg, int row)
{
    auto* edit = dynamic_cast<QLineEdit*>(WidgetOf(dlg.GetValueField(row)));
    return edit ? edit->text() : QStringLiteral("<missing>");
}

TEST(DetailsDialog, ShowsTheRecord)
{
    auto dlg = CDetialsDlgEventImp::CreateInstance({});
    ASSERT_TRUE(dlg && dlg->GetDialog());
    // The date packs the year in the upper 16 bits, then a byte each for month and day: 0x07E1 is
    // 2017, 0x01 is January, 0x0C is 12.
    dlg->SetDetails(Record("IPC", "IPC-HFW4300S", "2.420.0000.0.R"), 0x07E1010C);
    // Listed in the order of the dialog's rows. The version gains a leading V that the record
    // doesn't have.
    const QString expected[CDetialsDlgEventImp::ROW_COUNT] = {
        "IPC", "IPC-HFW4300S", "37777", "00:12:34:56:78:9a", "255.255.255.0",
        "192.168.1.1", "SN20170112A", "V2.420.0000.0.R", "2017-01-12",
    };
    for (int row = 0; row < CDetialsDlgEventImp::ROW_COUNT; ++row)
        EXPECT_EQ(FieldText(*dlg, row), expected[row]) << "row " << row;
    for (int row = 0; row < CDetialsDlgEventImp::ROW_COUNT; ++row) {
        auto* edit = dynamic_cast<QLineEdit*>(WidgetOf(dlg->GetValueField(row)));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly()) << "row " << row;
    }
}

TEST(DetailsDialog, VersionTypeAndDateCases)
{
    // A type that is empty or "unknown" is worked out from the model: "NVR5216" gives NVR,
    // "SD6C230" gives SD, and "box" gives nothing. The V is put before any version that isn't
    // empty, even one that already starts with V. Date 0 shows as blank.
    struct {
        const char* type;
        const char* model;
        const char* version;
        uint32_t date;
        const char* shownType;
        const char* shownVersion;
        const char* shownDate;
    } cases[] = {
        {"IPC", "m", "1.0", 0, "IPC", "V1.0", ""},
        {"IPC", "m", "V1.0", 0, "IPC", "VV1.0", ""},
        {"IPC", "m", "", 0x07E1010C, "IPC", "", "2017-01-12"},
        {"", "NVR5216", "1.0", 0, "NVR", "V1.0", ""},
        {"unknown", "SD6C230", "1.0", 0, "SD", "V1.0", ""},
        {"unknown", "box", "1.0", 0, "", "V1.0", ""},
    };
    auto dlg = CDetialsDlgEventImp::CreateInstance({});
    ASSERT_TRUE(dlg && dlg->GetDialog());
    // One dialog serves all cases, so an empty value must also clear the text of the case before:
    // the empty version follows a shown "VV1.0".
    for (const auto& c : cases) {
        dlg->SetDetails(Record(c.type, c.model, c.version), c.date);
        EXPECT_EQ(FieldText(*dlg, CDetialsDlgEventImp::ROW_TYPE), c.shownType) << c.type << "/" << c.model;
        EXPECT_EQ(FieldText(*dlg, CDetialsDlgEventImp::ROW_VERSION), c.shownVersion) << c.version;
        EXPECT_EQ(FieldText(*dlg, CDetialsDlgEventImp::ROW_BUILD_DATE), c.shownDate) << c.date;
    }
}

TEST(DetailsDialog, FullFieldsAreCutAtTheirEnd)
{
    DEVICE_NET_INFO_EX r = Record("IPC", "m", "1.0");
    // The serial number fills its whole field, so reading it as a C string would run on into the
    // memory behind it. The dialog must stop at the field's size, which gives 48 characters.
    std::memset(r.szSerialNo, 'S', sizeof r.szSerialNo);  // no terminator
    auto dlg = CDetialsDlgEventImp::CreateInstance({});
    ASSERT_TRUE(dlg);
    dlg->SetDetails(r, 0);
    EXPECT_EQ(FieldText(*dlg, CDetialsDlgEventImp::ROW_SERIAL), QString(48, QLatin1Char('S')));
}

// The ways a user can leave either dialog.
enum class End { Return, Escape, ClickClose, CloseWindow };

// Runs while the dialog is modal and makes it end in the chosen way. The button is found by its
// text, so this depends on the English caption.
void EndRun(QWidget* w, End e)
{
    switch (e) {
    case End::Return: PressKey(w, Qt::Key_Return); break;
    case End::Escape: PressKey(w, Qt::Key_Escape); break;
    case End::ClickClose: ClickButton(w, QStringLiteral("Close")); break;
    case End::CloseWindow: w->close(); break;
    }
}

TEST(DetailsDialogs, EveryWayOutAnswersTwo)
{
    auto details = CDetialsDlgEventImp::CreateInstance({});
    auto result = CDetialsResDlgEventImp::CreateInstance({});
    ASSERT_TRUE(details && details->GetDialog() && result && result->GetDialog());
    for (CVXDialog* dlg : {details->GetDialog(), result->GetDialog()}) {
        // The same dialog object is run four times, so each ending must also leave it fit to be
        // opened again.
        for (End e : {End::Return, End::Escape, End::ClickClose, End::CloseWindow}) {
            bool timedOut = false;
            // DoModalDlg returns only when the dialog ends, so the closing step is handed over to
            // be carried out during the run. The time-out flag tells a dialog that didn't react
            // from one that gave a wrong answer.
            const int answer =
                RunWithStep([dlg] { return dlg->DoModalDlg(); }, [e](QWidget* w) { EndRun(w, e); }, &timedOut);
            EXPECT_FALSE(timedOut) << static_cast<int>(e);
            EXPECT_EQ(answer, 2) << static_cast<int>(e);
        }
    }
}

// Reads a result row through the control's own getter. A missing control gives an empty text, and
// the buffer limits what can be read to 256 characters.
QString ValueText(const CDetialsResDlgEventImp& dlg, int row)
{
    wchar_t buffer[256] = {};
    if (CVXStatic* s = dlg.GetValue(row))
        s->GetStaticText(buffer, 256);
    return QString::fromWCharArray(buffer);
}

TEST(ConfigResultDialog, TypesAndCodes)
{
    auto dlg = CDetialsResDlgEventImp::CreateInstance({});
    ASSERT_TRUE(dlg && dlg->GetDialog());
    const char* types[] = {"Sync PC", "Manual Sync", "Auto Reboot", "Manual Reboot",
                           "Default Device", "DST Save", "NTP Save", "Modify Password"};
    for (int type = 0; type < 8; ++type) {
        dlg->SetConfigResult(L"192.168.1.64", type, 1);
        EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_ADDRESS), "192.168.1.64");
        EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_TYPE), types[type]) << type;
        EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_RESULT), "Success") << type;
    }
    // Types run from 0 to 7. Type 9 must blank the row, which still shows "Modify Password" from
    // the loop above.
    dlg->SetConfigResult(L"10.0.0.1", 9, 1);
    EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_TYPE), "");

    // Indexed by result code. These are the texts as shown, which can differ from the keys they
    // are looked up by: code 11 has the key "Account doesn't exist." in ConfigResultTexts.
    const char* codes[18] = {"Fail", "Success", "Login Error", "Fail", "Fail", "Fail", "Fail", "Fail", "Fail", "Fail",
                             "Incorrect password.", "The account does not exist.", "The login timed out.",
                             "The account is logged in already.", "Account has been locked.",
                             "Account is in the blacklist.", "System is busy.", "Connection failed."};
    for (int code = 0; code <= 17; ++code) {
        dlg->SetConfigResult(L"10.0.0.1", 7, code);
        EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_RESULT), codes[code]) << code;
    }
    // Codes on either side of 0 to 17 fall back to the general failure text.
    for (int code : {-1, 18, 99}) {
        dlg->SetConfigResult(L"10.0.0.1", 7, code);
        EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_RESULT), "Fail") << code;
    }
}

TEST(ConfigResultDialog, ReadyTextsAndLongValues)
{
    auto dlg = CDetialsResDlgEventImp::CreateInstance({});
    ASSERT_TRUE(dlg);
    dlg->SetResultText(u8"192.168.1.64", L"Modify IPs", L"Success");
    EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_TYPE), "Modify IPs");
    EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_RESULT), "Success");
    // A long text widens its value label instead of being cut.
    const std::wstring longText(80, L'x');
    dlg->SetResultText("10.0.0.1", L"Modify IPs", longText);
    QWidget* label = WidgetOf(dlg->GetValue(CDetialsResDlgEventImp::ROW_RESULT));
    ASSERT_NE(label, nullptr);
    // The width is measured with the label's own font, so the check holds for whatever font is
    // installed; 2 pixels of difference are allowed.
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(QString(80, QLatin1Char('x'))) - 2);
    // The text itself must be complete too, not shortened to fit.
    EXPECT_EQ(ValueText(*dlg, CDetialsResDlgEventImp::ROW_RESULT).size(), 80);
}

} // namespace
