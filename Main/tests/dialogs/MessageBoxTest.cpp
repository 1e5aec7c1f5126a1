// The message box driven like a user: buttons, keys and closes give 1 or 2 per type.
#include "Main/MessageBoxImp.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "ui/VXDialog.h"
#include "ui/VXFactory.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using namespace dlgtest;

enum class Act { ClickOK, ClickCancel, ClickClose, Return, Escape, CloseWindow };

const char* ActName(Act a)
{
    switch (a) {
    case Act::ClickOK: return "click OK";
    case Act::ClickCancel: return "click Cancel";
    case Act::ClickClose: return "click close";
    case Act::Return: return "Return";
    case Act::Escape: return "Escape";
    case Act::CloseWindow: return "window closed";
    }
    return "?";
}

// Buttons are found by tooltip. If the box has no such button the click does nothing, the box
// stays open, and the time-out of RunWithStep ends the case.
void Perform(QWidget* box, Act act)
{
    switch (act) {
    case Act::ClickOK: ClickButton(box, QStringLiteral("OK")); break;
    case Act::ClickCancel: ClickButton(box, QStringLiteral("Cancel")); break;
    case Act::ClickClose: ClickButton(box, QStringLiteral("Close")); break;
    case Act::Return: PressKey(box, Qt::Key_Return); break;
    case Act::Escape: PressKey(box, Qt::Key_Escape); break;
    case Act::CloseWindow: box->close(); break;
    }
}

struct AnswerCase {
    int type;
    Act act;
    int expected;
};

// Each row opens a fresh box, performs one act on it and compares the answer: 1 for OK or Return,
// 2 for each way of cancelling or closing. Type 5 has rows for keys and window closing only, since
// it shows no buttons.
TEST(MessageBox, AnswersPerTypeAndAction)
{
    const AnswerCase cases[] = {
        {0, Act::ClickOK, 1},     {0, Act::Return, 1},      {0, Act::Escape, 2},
        {0, Act::ClickClose, 2},  {0, Act::CloseWindow, 2},
        {1, Act::ClickOK, 1},     {1, Act::ClickCancel, 2}, {1, Act::Return, 1},
        {1, Act::Escape, 2},      {1, Act::ClickClose, 2},  {1, Act::CloseWindow, 2},
        {5, Act::Return, 1},      {5, Act::Escape, 2},      {5, Act::CloseWindow, 2},
    };
    for (const AnswerCase& c : cases) {
        bool timedOut = false;
        const int answer = RunWithStep(
            [&] { return ShowVXMessageBox(L"Are you sure to reboot?", L"Attention", nullptr, c.type, nullptr); },
            [&](QWidget* box) {
                // A failed assertion leaves only this lambda; the loop goes on with the checks
                // below.
                ASSERT_NE(box, nullptr);
                Perform(box, c.act);
            },
            &timedOut);
        // Closing the window answers 2, so a box closed by the time-out could pass for a correct
        // 2. The flag tells the two apart.
        EXPECT_FALSE(timedOut) << "type " << c.type << ", " << ActName(c.act);
        EXPECT_EQ(answer, c.expected) << "type " << c.type << ", " << ActName(c.act);
    }
}

TEST(MessageBox, ButtonsShownPerType)
{
    struct { int type; bool ok, cancel, close; } cases[] = {
        {0, true, false, true},
        {1, true, true, true},
        {5, false, false, false},
    };
    for (const auto& c : cases) {
        bool ok = false, cancel = false, close = false;
        RunWithStep([&] { return ShowVXMessageBox(L"text", L"title", nullptr, c.type, nullptr); },
                    [&](QWidget* box) {
                        // A button that exists but is hidden counts as not shown. This has to be
                        // asked while the box is open, because isVisible() is false for children
                        // of a hidden window.
                        auto visible = [box](const char* tip) {
                            QPushButton* b = ButtonByTip(box, QString::fromLatin1(tip));
                            return b && b->isVisible();
                        };
                        ok = visible("OK");
                        cancel = visible("Cancel");
                        close = visible("Close");
                        // Ends the modal loop at once; without it each case would wait for the
                        // time-out of RunWithStep.
                        box->close();
                    });
        EXPECT_EQ(ok, c.ok) << "type " << c.type;
        EXPECT_EQ(cancel, c.cancel) << "type " << c.type;
        EXPECT_EQ(close, c.close) << "type " << c.type;
    }
}

TEST(MessageBox, TextTitleAndSize)
{
    QString caption;
    QStringList labels;
    QSize size;
    RunWithStep([&] { return ShowVXMessageBox(L"Parameter out of rang.", nullptr, nullptr, 0, nullptr); },
                [&](QWidget* box) {
                    // The values are copied out while the box is open and checked after the run,
                    // so no check touches the box once it has closed.
                    labels = LabelTexts(box);
                    size = box->size();
                    box->close();
                });
    EXPECT_TRUE(labels.contains(QStringLiteral("Parameter out of rang.")));
    // A null title shows no caption text.
    EXPECT_FALSE(labels.contains(QStringLiteral("(null)")));
    // The size of a box with a short text, and the base that the long message below is measured
    // against.
    EXPECT_EQ(size, QSize(320, 132));

    // A long message wraps inside the box, which grows in height only.
    std::wstring words;
    // 60 repeats of 15 characters give a text of 900 characters, far more than one line of a box
    // 320 wide can hold.
    for (int i = 0; i < 60; ++i)
        words += L"device offline ";
    RunWithStep([&] { return ShowVXMessageBox(words.c_str(), L"Attention", nullptr, 1, nullptr); },
                [&](QWidget* box) {
                    size = box->size();
                    box->close();
                });
    EXPECT_EQ(size.width(), 320);
    EXPECT_GT(size.height(), 132);
}

// A parent given as the window's interface is found like one given as its widget.
TEST(MessageBox, ParentGivenEitherWay)
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QWidget* parentSeen = nullptr;
    // The parent goes in as a plain pointer and is checked through parentWidget() of the open box.
    // The three runs pass a widget, a dialog interface and the address of an int.
    RunWithStep([&] { return ShowVXMessageBox(L"text", L"title", &owner, 0, nullptr); },
                [&](QWidget* box) {
                    parentSeen = box->parentWidget();
                    box->close();
                });
    EXPECT_EQ(parentSeen, &owner);

    // The least event sink a dialog needs here. It is declared before the window and outlives it,
    // as the window is destroyed by hand at the end of its part of the test.
    struct Sink : IVXDialogEvent {
        void Dlg_OnInit(int) override {}
    } sink;
    CVXDialog* window = CreateVXDialog(&sink, nullptr, 0);
    ASSERT_NE(window, nullptr);
    window->Create(L"", nullptr);
    // Cleared so that the result of the first run cannot stand in for this one if the step gets no
    // box.
    parentSeen = nullptr;
    RunWithStep([&] { return ShowVXMessageBox(L"text", L"title", window, 0, nullptr); },
                [&](QWidget* box) {
                    parentSeen = box->parentWidget();
                    box->close();
                });
    EXPECT_EQ(parentSeen, WidgetOf(window));
    DestroyVXDialog(window);

    // An unknown pointer is not used as a window.
    int unrelated = 0;
    // Set to a non-null value first, so that the null expected below must come from the box and
    // not from a leftover.
    parentSeen = &owner;
    RunWithStep([&] { return ShowVXMessageBox(L"text", L"title", &unrelated, 0, nullptr); },
                [&](QWidget* box) {
                    parentSeen = box->parentWidget();
                    box->close();
                });
    EXPECT_EQ(parentSeen, nullptr);
}

} // namespace
