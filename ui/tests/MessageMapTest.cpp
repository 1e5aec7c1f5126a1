/*
 * Checks how message map rows are looked up and how sinks, dialogs and views run the handlers they
 * name. The sinks declared first record their calls, and the tests compare those records with an
 * expected sequence. Some tests search the table or call a sink's dispatchers directly, others
 * send messages to a window that forwards them to its sink. Both routes are covered because they
 * differ in how they match notify codes and in what they hand to the handler.
 */
#include "tests/TestRegistry.h"

#include "ui/VXCustomEvent.h"
#include "ui/VXDialog.h"
#include "ui/VXQTDialog.h"
#include "ui/VXQTView.h"
#include "ui/VXView.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// One recorded handler run. Payloads are compared by address, so a match proves that the very same
// object arrived; handlers without arguments record null and 0.
struct Call {
    std::string handler;
    void* data;
    LPARAM value;
    bool operator==(const Call& o) const { return handler == o.handler && data == o.data && value == o.value; }
};

// A window sink whose rows cover every handler kind, a range, an overlap and
// the top of the unsigned id range.
class CMappedDialogSink : public IVXDialogEvent {
    VX_DECLARE_MSGMAP()

public:
    void Dlg_OnInit(int) override {}
    void Dlg_OnOK() override { calls.push_back({"ok", nullptr, 0}); }
    void Dlg_OnCancel() override { calls.push_back({"cancel", nullptr, 0}); }

    void OnRange() { calls.push_back({"range", nullptr, 0}); }
    void OnLater() { calls.push_back({"later", nullptr, 0}); }
    void OnHigh() { calls.push_back({"high", nullptr, 0}); }
    // What arrives depends on the route: OnNotifyClick passes the header and the address of the
    // result, while VXSendNotify passes the record and the control id.
    void OnNotify(void* data, LPARAM value) { calls.push_back({"notify", data, value}); }
    void OnSort() { calls.push_back({"sort", nullptr, 0}); }
    void OnMsgBox(void* data, LPARAM value) { calls.push_back({"msgbox", data, value}); }
    void OnFive(void* data, LPARAM value) { calls.push_back({"five", data, value}); }
    void OnCommandOfKind3(void* data, LPARAM value) { calls.push_back({"kind3", data, value}); }

    std::vector<Call> calls;
};

// Order matters, since the first matching row wins: id 15 lies in the range 10 to 20, so OnRange
// runs and OnLater is not reached. The last row is written out by hand to pair WM_COMMAND with the
// UI message handler kind, a mix the direct command dispatcher must skip.
VX_BEGIN_MSGMAP(CMappedDialogSink)
    VX_ON_COMMAND_RANGE(10, 20, OnRange)
    VX_ON_COMMAND(15, OnLater)
    VX_ON_COMMAND_RANGE(0x80000000u, 0xFFFFFFFFu, OnHigh)
    VX_ON_NOTIFY(2, 300, OnNotify)
    VX_ON_NOTIFY_V(9, 300, OnSort)
    VX_ON_UIMESSAGE(1117, OnMsgBox)
    VX_ON_UIMESSAGE(5, OnFive)
    VX_MSGMAP_ROW(WM_COMMAND, 0, 40, 40, VXSig_UIMessage, nullptr, VXHandlerData(&ThisClass::OnCommandOfKind3))
VX_END_MSGMAP()

class CEmptyMapSink : public IVXDialogEvent {
    VX_DECLARE_MSGMAP()

public:
    void Dlg_OnInit(int) override {}
    void OnNever() {}
};

// A map without rows must still give a table that can be searched, and it yields no id list.
VX_BEGIN_MSGMAP(CEmptyMapSink)
VX_END_MSGMAP()

class CMappedViewSink : public IVXViewEvent {
    VX_DECLARE_MSGMAP()

public:
    void OnButton() { ++buttons; }
    void OnPosted(void* data, LPARAM value)
    {
        posted.push_back({"posted", data, value});
    }
    int buttons = 0;
    std::vector<Call> posted;
};

VX_BEGIN_MSGMAP(CMappedViewSink)
    VX_ON_COMMAND(1001, OnButton)
    VX_ON_UIMESSAGE(7, OnPosted)
VX_END_MSGMAP()

std::vector<std::string> Handlers(const std::vector<Call>& calls)
{
    // Keeps just the names in call order, for tests where the payload does not matter.
    std::vector<std::string> names;
    for (const Call& c : calls)
        names.push_back(c.handler);
    return names;
}

}  // namespace

class MessageMapTest : public QObject {
    Q_OBJECT

private slots:
    // Message 273 is a command, 78 a notification and 275 a UI message. Message, code and id must
    // all fit: a command row needs code 0, and a UI message row needs 275 as its code too.
    void lookupMatchesMessageCodeAndIdRange_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<uint>("code");
        QTest::addColumn<uint>("id");
        QTest::addColumn<QString>("handler");
        QTest::newRow("range start") << 273u << 0u << 10u << "range";
        QTest::newRow("range middle, earlier row wins") << 273u << 0u << 15u << "range";
        QTest::newRow("range end") << 273u << 0u << 20u << "range";
        QTest::newRow("below range") << 273u << 0u << 9u << "";
        QTest::newRow("above range") << 273u << 0u << 21u << "";
        // Ids are compared as unsigned numbers, so -1 becomes 0xFFFFFFFF and falls in the range
        // that starts at 0x80000000, not below 10.
        QTest::newRow("id -1 lies above the positive range") << 273u << 0u << 0xFFFFFFFFu << "high";
        QTest::newRow("command code must be 0") << 273u << 1u << 10u << "";
        QTest::newRow("notify click") << 78u << 2u << 300u << "notify";
        QTest::newRow("notify other id") << 78u << 2u << 301u << "";
        QTest::newRow("notify sort") << 78u << 9u << 300u << "sort";
        QTest::newRow("ui message") << 275u << 275u << 1117u << "msgbox";
        QTest::newRow("ui message needs code 275") << 275u << 0u << 1117u << "";
    }
    void lookupMatchesMessageCodeAndIdRange()
    {
        QFETCH(uint, message);
        QFETCH(uint, code);
        QFETCH(uint, id);
        QFETCH(QString, handler);
        CMappedDialogSink sink;
        const VX_MSGMAP_ENTRY* pEntry = FindVXMessageEntry(sink.GetVXMessageMap()->lpEntries, message, code, id);
        // An empty handler name in the row means that the lookup must return null.
        QCOMPARE(pEntry != nullptr, !handler.isEmpty());
        if (pEntry) {
            CallVXHandler(&sink, pEntry, nullptr, 0);
            QCOMPARE(sink.calls.size(), size_t(1));
            QCOMPARE(QString::fromStdString(sink.calls[0].handler), handler);
        }
    }

    // Calls the sink's dispatchers without a window. Each one runs only rows whose handler kind
    // suits it, so a matching id alone is not enough.
    void directDispatchersCallOnlyTheirKinds()
    {
        CMappedDialogSink sink;
        sink.Dlg_OnCommand(12);
        sink.Dlg_OnCommand(40);  // kind 3 under 273: not called
        tagNMHDR header{};
        LRESULT result = 0;
        // 0x10002 keeps 2 in its low 16 bits, which finds the OnNotify row. The dispatcher drops
        // the upper bits before the lookup.
        sink.OnNotifyClick(0x10002, 300, &header, &result);  // low 16 bits of the code match
        sink.OnNotifyClick(9, 300, &header, &result);
        sink.OnUIMessage(275, 5, reinterpret_cast<WPARAM>(&header), 77);
        sink.OnUIMessage(275, 10, 0, 0);  // a command row is not a UI message
        // The absent entries count as much as the present ones: command 40 and UI message 10 must
        // leave no record. For the UI message, the WPARAM arrives as data and the LPARAM 77 as
        // value.
        const std::vector<Call> expected = {
            {"range", nullptr, 0},
            {"notify", &header, reinterpret_cast<LPARAM>(&result)},
            {"sort", nullptr, 0},
            {"five", &header, 77},
        };
        QVERIFY(sink.calls == expected);
    }

    // The list holds the ids in row order and ends with -1, so readers need no length. Id 40 is
    // left out because its row is a command, whatever its handler kind.
    void cachedIdListHoldsTheUiMessageRows()
    {
        CMappedDialogSink sink;
        int* pFirst = sink.GetThisMessageIDs();
        QVERIFY(pFirst != nullptr);
        QCOMPARE(pFirst[0], 1117);
        QCOMPARE(pFirst[1], 5);
        QCOMPARE(pFirst[2], -1);
        // A second call returns the same pointer, so the list is built once and then reused.
        QCOMPARE(sink.GetThisMessageIDs(), pFirst);

        CEmptyMapSink empty;
        QVERIFY(empty.GetThisMessageIDs() == nullptr);
        QVERIFY(FindVXMessageEntry(empty.GetVXMessageMap()->lpEntries, 273, 0, 0) == nullptr);
    }

    void copiedSinksShareWindowAndIdList()
    {
        CMappedDialogSink sink;
        QWidget window;
        sink.SetUIWnd(&window);
        int* pList = sink.GetThisMessageIDs();
        // Copying takes over the window pointer and the cached list pointer; the list itself is
        // not duplicated.
        CMappedDialogSink copy(sink);
        QCOMPARE(copy.GetUIWnd(), static_cast<void*>(&window));
        QCOMPARE(copy.GetThisMessageIDs(), pList);
        CVXDialog bare(&copy);  // a dialog built around a sink clears its cached list
        // Clearing the copy's cache must leave the original's list alive and in place. The copy
        // then builds its own list on the next request, starting with 1117 again.
        QCOMPARE(sink.GetThisMessageIDs(), pList);
        QCOMPARE(copy.GetThisMessageIDs()[0], 1117);
    }

    void dialogDispatchesSentMessagesThroughItsSinksMap()
    {
        CMappedDialogSink sink;
        CVXQTDialog dialog(&sink);
        int record[12] = {};
        int payload = 0;
        // The sends run their handlers before they return, so the calls can be compared without
        // running an event loop.
        VXSendCommand(&dialog, 15);
        VXSendNotify(&dialog, 300, 2, record);
        // Here 0x10002 matches no row, unlike in OnNotifyClick, which looks at the low 16 bits
        // alone.
        VXSendNotify(&dialog, 300, 0x10002, record);  // the window compares the whole code
        SendVXMessage(&dialog, 1117, &payload);
        // A null window is accepted and the command is dropped.
        VXSendCommand(nullptr, 15);
        const std::vector<Call> expected = {
            {"range", nullptr, 0},
            {"notify", record, 300},
            {"msgbox", &payload, 1117},
        };
        QVERIFY(sink.calls == expected);
    }

    // The map has no rows for ids 1 and 2, so the dialog falls back to OK and Cancel: it calls the
    // sink's method and closes itself.
    void dialogRunsOkAndCancelForIdsOneAndTwoWithoutRows()
    {
        CMappedDialogSink sink;
        CVXQTDialog dialog(&sink);
        dialog.show();
        VXSendCommand(&dialog, 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Shown again because OK has hidden it; otherwise the check after Cancel would pass
        // without proving anything.
        dialog.show();
        VXSendCommand(&dialog, 2);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Handlers(sink.calls), (std::vector<std::string>{"ok", "cancel"}));
    }

    void windowWithoutSinkIgnoresMessages()
    {
        CVXQTDialog dialog(nullptr);
        dialog.show();
        // Without a sink even id 1 has no effect, so the dialog stays open.
        VXSendCommand(&dialog, 1);
        QVERIFY(dialog.isVisible());
        QEvent other(QEvent::User);
        QCoreApplication::sendEvent(&dialog, &other);  // not a framework message: ignored
        QVERIFY(dialog.isVisible());
    }

    void viewDispatchesWithoutOkAndCancel()
    {
        CMappedViewSink sink;
        CVXQTView view(&sink);
        VXSendCommand(&view, 1001);
        // A view has no OK fallback: id 1 matches no row and the button count stays at 1.
        VXSendCommand(&view, 1);
        int payload = 0;
        SendVXMessage(&view, 7, &payload);
        QCOMPARE(sink.buttons, 1);
        QCOMPARE(sink.posted.size(), size_t(1));
        QCOMPARE(sink.posted[0].data, static_cast<void*>(&payload));
        QCOMPARE(sink.posted[0].value, LPARAM(7));
    }
};

UI_REGISTER_TEST(MessageMapTest);
#include "MessageMapTest.moc"
