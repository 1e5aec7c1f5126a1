#include "tests/TestRegistry.h"
#include "tests/TestSupport.h"

#include "ui/VXControls.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <string>

namespace {

struct CDefaultDialogSink : IVXDialogEvent {
    void Dlg_OnInit(int) override {}
};
struct CDefaultTreeSink : IVXTreeCtrlEvent {};
struct CDefaultViewSink : IVXViewEvent {};
struct CDefaultChildSink : IVXChildWndEvent {};

class CRecordingList : public CVXListCtrl {
public:
    CRecordingList() : CVXListCtrl(nullptr) {}
    int SetItemText(int nRow, int nCol, const wchar_t* pszText) override
    {
        cells.push_back({nRow, nCol, pszText});
        return 1;
    }
    struct Cell {
        int row, col;
        std::wstring text;
    };
    std::vector<Cell> cells;
};

class CRecordingStatic : public CVXStatic {
public:
    void SetStaticText(const wchar_t* pszText) override { texts.push_back(pszText); }
    std::vector<std::wstring> texts;
};

}  // namespace

class FrameworkTest : public QObject {
    Q_OBJECT

private slots:
    void appDirIsEmptyUntilTheApplicationIsSet()
    {
        std::wstring dir = L"stale";
        QCOMPARE(GetVXAppDir(&dir), &dir);
        QVERIFY(dir.empty());
        SetWorkingDirToAppDir(qApp);
        std::wstring first, second;
        GetVXAppDir(&first);
        GetVXAppDir(&second);
        QCOMPARE(QString::fromStdWString(first), QCoreApplication::applicationDirPath());
        QCOMPARE(first, second);
        QVERIFY(first.back() != L'/');
        QCOMPARE(QString::fromStdWString(GetSkinFilePath(L"/icon_ipc.png")),
                 QCoreApplication::applicationDirPath() + "/Skin/icon_ipc.png");
    }

    void styleSheetFromFileOrUnchanged()
    {
        SetWorkingDirToAppDir(qApp);
        qApp->setStyleSheet("QLabel { color: red; }");
        SetVXStyleSheet(L"/no/such/Style.css");
        QCOMPARE(qApp->styleSheet(), QString("QLabel { color: red; }"));
        QTemporaryDir dir;
        QFile file(dir.path() + "/Style.css");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("QPushButton { color: #336699; } /* \xc3\xa9 */");
        file.close();
        SetVXStyleSheet(file.fileName().toStdWString());
        QCOMPARE(qApp->styleSheet(), QString::fromUtf8("QPushButton { color: #336699; } /* \xc3\xa9 */"));
        qApp->setStyleSheet(QString());
    }

    void skinFilesJoinThePrefixWithoutASeparator()
    {
        SetVXSkinPath(L"/opt/app/Skin/");
        QCOMPARE(VXSkinFile(std::wstring(L"btn_nor.png")), QString("/opt/app/Skin/btn_nor.png"));
        SetVXSkinPath(L"");
        QCOMPARE(VXSkinFile(QString("x.png")), QString("x.png"));
    }

    void textsAreCutToTheirBuffers()
    {
        const std::string long300(300, 'a');
        char out[256];
        std::memset(out, 'x', sizeof out);
        Utf8ToLocal(long300.c_str(), out);
        QCOMPARE(std::strlen(out), size_t(255));
        wchar_t wide[4];
        QCOMPARE(CopyQStringToWide("abcdef", wide, 4), 3);
        QCOMPARE(std::wstring(wide), std::wstring(L"abc"));
        QCOMPARE(CopyQStringToWide("abc", wide, 0), 0);
        QCOMPARE(QStringFromUtf8("\xe4\xb8\xad"), QString::fromUtf8("\xe4\xb8\xad"));
        QCOMPARE(QStringFromUtf8(nullptr), QString());
        QCOMPARE(MakeQStringAsciiPlus("url(", QString("x)")), QString("url(x)"));
    }

    void sinksThatOverrideNothingAnswerTheirDefaults()
    {
        CDefaultDialogSink dialog;
        QCOMPARE(dialog.Dlg_Close(), 0);
        QVERIFY(dialog.GetUIWnd() == nullptr);
        QVERIFY(dialog.GetVXMessageMap() == nullptr);
        CDefaultTreeSink tree;
        QCOMPARE(tree.OnItemClick(nullptr, 0), 1);
        CDefaultViewSink view;
        QCOMPARE(view.OnCreate(), 0);
        CDefaultChildSink child;
        QCOMPARE(child.OnCreate(), 0);
    }

    void bareInterfacesAcceptEveryCall()
    {
        CVXListCtrl list(nullptr);
        QCOMPARE(list.IsSelected(3), 1);
        QCOMPARE(list.GetItemCount(), 0);
        QVERIFY(list.GetFirstSelectedItemPosition() == nullptr);
        CVXVideoWindow video(nullptr);
        QCOMPARE(video.GetCurrentSubWinIndex(), -1);
        QCOMPARE(video.GetCurrentSubWinCount(), 0);
        CVXComboBox combo(nullptr);
        QCOMPARE(combo.GetCurSel(), -1);
        CVXButton button;
        QVERIFY(button.IsEnabled());
        CVXStatic label;
        const RECT r = label.GetGeometry();
        QVERIFY(r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0);
        CVXVerticalScene scene;
        QCOMPARE(scene.Create(L"", 0, RECT{0, 0, 1, 1}, nullptr, 0), 1);
        CVXControlBar bar(nullptr);
        QCOMPARE(bar.Create(nullptr, 0, 0, L""), 0);
        QVERIFY(bar.GetUIWnd() == nullptr);
    }

    void listCellHelpersWriteThroughTheInterface()
    {
        CRecordingList list;
        SetListItemInt(&list, 1, 2, -42);
        SetListItemText(&list, 3, 4, L"text");
        SetListItemTextUtf8(&list, 5, 6, "\xe4\xb8\xad");
        SetListItemInt(nullptr, 0, 0, 1);
        QCOMPARE(list.cells.size(), size_t(3));
        QCOMPARE(list.cells[0].text, std::wstring(L"-42"));
        QCOMPARE(list.cells[1].row, 3);
        QCOMPARE(list.cells[2].text, std::wstring(L"\u4e2d"));
    }

    void staticHelpersTakeShortUtf8AndNumbers()
    {
        CRecordingStatic label;
        const std::string limit(64, 'a');
        SetStaticTextUtf8(&label, "\xe4\xb8\xad");
        SetStaticTextUtf8(&label, limit.c_str());
        SetStaticTextUtf8(&label, (limit + "a").c_str());  // longer than 64 bytes: ignored
        SetStaticInt(&label, -7);
        SetStaticInt(nullptr, 1);
        SetStaticTextUtf8(nullptr, "x");
        QCOMPARE(label.texts.size(), size_t(3));
        QCOMPARE(label.texts[0], std::wstring(L"\u4e2d"));
        QCOMPARE(label.texts[1], std::wstring(64, L'a'));
        QCOMPARE(label.texts[2], std::wstring(L"-7"));
    }

    void builtInVideoLayouts()
    {
        QCOMPARE(QString(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT(0))), QString("1/1/1/400:300//0:0:400:300"));
        QCOMPARE(QString(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT(1))),
                 QString("2/2/4/400:300/1:1:200:145:400:155-0:1:0:145:200:155-65792:1:195:150:205:300-"
                         "65536:1:195:0:205:150/200:150:400:300-0:150:200:300-200:0:400:150-0:0:200:150"));
        const QString six = CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT(2));
        QVERIFY(six.startsWith("3/3/6/400:300/"));
        const QStringList bars = six.split('/').at(4).split('-');
        QVERIFY(bars.contains("1:0:133:95:266:105"));
        QVERIFY(bars.contains("2:1:266:95:399:105"));
        const int panes[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
        for (int i = 0; i < 10; ++i) {
            const QStringList parts = QString(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT(i))).split('/');
            QCOMPARE(parts.size(), 6);
            QCOMPARE(parts[2].toInt(), panes[i]);
            QCOMPARE(parts[5].split('-').size(), panes[i]);
        }
        QVERIFY(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT(10)) == nullptr);
        QVERIFY(CVXVideoWindow::GetDefaultLayout(DEFAULT_LAYOUT(-1)) == nullptr);
    }
};

UI_REGISTER_TEST(FrameworkTest);
#include "FrameworkTest.moc"
