// The number spinner: geometry rules, wrapping, the skin's style sheet and the sink.
#include "MediaTestRegistry.h"

#include "ui/media/CVXQTNumSpiner.h"
#include "ui/VXFramework.h"

#include <QTest>

namespace {

// Checks the spinner's geometry, wrapping and skinning on short-lived widgets that are never
// shown. The sink stores each report as a pair of control id and value, so one comparison covers
// the number of reports, their order and their content. In the wrapping test it is declared before
// the spinner and therefore outlives it.
class CRecordingSpinSink : public IVXNumSpinerEvent {
public:
    void OnCurrentNumChanged(UINT nID, int nValue) override { values.push_back({nID, nValue}); }
    std::vector<std::pair<UINT, int>> values;
};

} // namespace

class NumSpinerTest : public QObject {
    Q_OBJECT

private slots:
    void createAndMoveTreatTheRectangleEdgesDifferently()
    {
        CVXQTNumSpiner spin(nullptr);
        QCOMPARE(spin.Create(L"", RECT{0, 0, 100, 30}, nullptr, 3), 1);
        QCOMPARE(spin.size(), QSize(100, 30));
        RECT rect{0, 0, 100, 30};
        spin.MoveWindow(&rect);
        // This overload counts the right and bottom edges as part of the window: 100 - 0 + 1 = 101
        // and 30 - 0 + 1 = 31, one more each way than Create gives for the same rectangle.
        QCOMPARE(spin.size(), QSize(101, 31));
        spin.MoveWindow(5, 6, 70, 20);
        // The overload with four numbers takes x, y, width and height and adds nothing.
        QCOMPARE(spin.geometry(), QRect(5, 6, 70, 20));
    }

    void wrappingAtTheEndsReachesTheSink()
    {
        struct Case {
            int circle;
            int start;
            bool up;
            int want;
        };
        // In the range 0 to 9 with circle 1, stepping up from 9 gives 0 and stepping down from 0
        // gives 9. With circle 0 the value stays at the end, and away from the ends the setting
        // makes no difference.
        const Case cases[] = {{1, 9, true, 0}, {1, 0, false, 9}, {0, 9, true, 9}, {0, 0, false, 0}, {1, 4, true, 5}};
        for (const Case& c : cases) {
            CRecordingSpinSink sink;
            CVXQTNumSpiner spin(&sink);
            spin.Create(L"", RECT{0, 0, 80, 24}, nullptr, 12);
            spin.SetRange(0, 9);
            spin.SetCurrentNum(c.start);
            spin.SetCircleStep(c.circle);
            // Setting the start value may itself have been reported, so the record is emptied to
            // leave just what the step causes.
            sink.values.clear();
            c.up ? spin.StepUp() : spin.StepDown();
            QCOMPARE(spin.GetCurrentNum(), c.want);
            // A step that is stopped at an end changes nothing and must not be reported; a real
            // change arrives once, with the id 12 given to Create.
            if (c.want != c.start)
                QCOMPARE(sink.values, (std::vector<std::pair<UINT, int>>{{12u, c.want}}));
            else
                QVERIFY(sink.values.empty());
        }
        CVXQTNumSpiner quiet(nullptr);
        quiet.SetCurrentNum(5); // no sink: nothing reported, nothing fails
        int lo = -1, hi = -1;
        quiet.SetRange(2, 8);
        quiet.GetRange(lo, hi);
        QCOMPARE(lo, 2);
        QCOMPARE(hi, 8);
        quiet.SetStep(3);
        QCOMPARE(quiet.GetStep(), 3);
    }

    void skinBuildsOneStyleSheetUnlessTheOriginLookIsKept()
    {
        // The skin path is shared by the whole process, so it is saved here and put back at the
        // end for the tests that run later.
        const QString previous = GetVXSkinPath();
        SetVXSkinPath(L"skin/");
        ImageNumSpinerStyle style;
        // The names starting with x mark entries that must not appear in the style sheet. The
        // spinner reads entries 0, 1, 3, 4, 8, 10 and 11.
        const wchar_t* names[12] = {L"bg", L"dn", L"x2", L"dnp", L"dnd", L"x5", L"x6", L"x7", L"up", L"x9", L"upp", L"upd"};
        for (int i = 0; i < 12; ++i)
            style.strItem[i] = names[i];
        // The hover rules reuse the normal button image. The comparison is exact, so spacing and
        // rule order count too.
        const QString want = QStringLiteral(
            "QSpinBox { padding: 0 8px; border-image: url(skin/bg);}"
            "QSpinBox::up-button {width: 21px; border-image: url(skin/up);}"
            "QSpinBox::up-button:hover {border-image: url(skin/up);}"
            "QSpinBox::up-button:pressed {border-image: url(skin/upp);}"
            "QSpinBox::up-button:disabled {border-image: url(skin/upd);}"
            "QSpinBox::down-button {width: 21px; border-image: url(skin/dn);}"
            "QSpinBox::down-button:hover {border-image: url(skin/dn);}"
            "QSpinBox::down-button:pressed {border-image: url(skin/dnp);}"
            "QSpinBox::down-button:disabled {border-image: url(skin/dnd);}");
        CVXQTNumSpiner spin(nullptr);
        QCOMPARE(spin.SetSkin(&style), 1);
        QCOMPARE(spin.styleSheet(), want);
        // A null skin is refused with 0 and leaves the earlier style sheet in place.
        QCOMPARE(spin.SetSkin(nullptr), 0);
        QCOMPARE(spin.styleSheet(), want);
        CVXQTNumSpiner origin(nullptr);
        // This has to come before SetSkin, which then returns 0 and sets no style sheet.
        origin.SetOriginStyle(1);
        QCOMPARE(origin.SetSkin(&style), 0);
        QVERIFY(origin.styleSheet().isEmpty());
        SetVXSkinPath(previous.toStdWString().c_str());
    }
};
MEDIA_REGISTER_TEST(NumSpinerTest);

#include "NumSpinerTest.moc"
