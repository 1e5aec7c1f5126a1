// The notification window's lines and pin toggle, and the About dialog's ways out.
#include "Main/CAboutDlgEventImp.h"
#include "Main/CMessageNotifier.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "ui/VXButton.h"
#include "ui/VXListCtrl.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QRegularExpression>

namespace {

using namespace dlgtest;

// Builds a new notifier for each test: skin first, then the window. A failed assertion in SetUp
// keeps the test body from running, so the tests use the dialog and the list without checking them
// again.
class Notifier : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_notifier = std::make_shared<CMessageNotifier>();
        m_notifier->InitDialogSkin();
        m_notifier->Create();
        ASSERT_NE(m_notifier->GetDialog(), nullptr);
        ASSERT_NE(m_notifier->GetList(), nullptr);
    }

    QWidget* Window() { return WidgetOf(m_notifier->GetDialog()); }

    // Reads column 0 of a row. The buffer starts zeroed, so a row that writes nothing reads as an
    // empty string.
    QString Row(int row)
    {
        wchar_t buffer[256] = {};
        m_notifier->GetList()->GetItemText(row, 0, buffer, 256);
        return QString::fromWCharArray(buffer);
    }

    bool StaysOnTop() { return Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    std::shared_ptr<CMessageNotifier> m_notifier;
};

TEST_F(Notifier, StartsHiddenAndEmpty)
{
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(m_notifier->GetList()->GetItemCount(), 0);
    EXPECT_FALSE(StaysOnTop());
    EXPECT_TRUE(Window()->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(Window()->size(), QSize(450, 317));
    // The window is still hidden here, so isVisible() would be false for the list too.
    // isVisibleTo() asks whether the list would show once the window does.
    EXPECT_TRUE(WidgetOf(m_notifier->GetList())->isVisibleTo(Window()));
}

// The second argument of Notify decides whether the window comes up: with 0 the line is only
// added, with 1 the window is shown as well.
TEST_F(Notifier, LinesAreStampedAndAppended)
{
    m_notifier->Notify(L"A", 0);
    m_notifier->Notify(L"B", 0);
    EXPECT_FALSE(Window()->isVisible());
    ASSERT_EQ(m_notifier->GetList()->GetItemCount(), 2);
    // The whole row must match: date with slashes, time with colons, two spaces, then the text.
    // The anchors at both ends rule out anything before or after.
    const QRegularExpression stamped(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  (A|B)$"));
    EXPECT_TRUE(stamped.match(Row(0)).hasMatch()) << Row(0).toStdString();
    EXPECT_TRUE(Row(0).endsWith(QStringLiteral("  A")));
    EXPECT_TRUE(Row(1).endsWith(QStringLiteral("  B")));

    m_notifier->OnBtnClear();
    EXPECT_EQ(m_notifier->GetList()->GetItemCount(), 0);
    // Appending after a clear starts again at row 0, and the notifier's own line count must agree
    // with the list.
    m_notifier->Notify(L"C", 1);
    EXPECT_EQ(m_notifier->GetLineCount(), 1);
    EXPECT_TRUE(Row(0).endsWith(QStringLiteral("  C")));
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(Notifier, ClearButtonAndEscape)
{
    m_notifier->Notify(L"kept", 1);
    ASSERT_TRUE(Window()->isVisible());
    PressKey(Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    m_notifier->Notify(L"again", 1);
    // Escape only hid the window: the line added before it is still there, so the new one makes
    // two.
    EXPECT_EQ(m_notifier->GetList()->GetItemCount(), 2);

    ClickButton(Window(), QStringLiteral("Clear"));
    EXPECT_EQ(m_notifier->GetList()->GetItemCount(), 0);
    EXPECT_EQ(m_notifier->GetLineCount(), 0);

    m_notifier->CloseWindow();
    EXPECT_FALSE(Window()->isVisible());
}

// Two buttons take turns: the one clicked disappears, the other appears, and the window's
// stay-on-top flag switches with them. Two clicks must lead back to the first state.
TEST_F(Notifier, PinToggleReturnsToItsStart)
{
    // The window has to be shown first, because isVisible() on the buttons is false while it is
    // hidden.
    m_notifier->Notify(L"x", 1);
    QWidget* autoHide = WidgetOf(m_notifier->GetButton(CMessageNotifier::IDC_AUTOHIDE));
    QWidget* top = WidgetOf(m_notifier->GetButton(CMessageNotifier::IDC_TOP));
    ASSERT_TRUE(autoHide && top);
    EXPECT_TRUE(autoHide->isVisible());
    EXPECT_FALSE(top->isVisible());

    QTest::mouseClick(autoHide, Qt::LeftButton);
    EXPECT_FALSE(autoHide->isVisible());
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(StaysOnTop());

    QTest::mouseClick(top, Qt::LeftButton);
    EXPECT_TRUE(autoHide->isVisible());
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(StaysOnTop());
}

// The shared instance is the same on each call. A separate notifier without a window must ignore
// Notify and CloseWindow, so its line count stays 0 even though the call asks for the window to be
// shown.
TEST(NotifierInstance, OneSharedNotifier)
{
    EXPECT_EQ(CMessageNotifier::GetInstance(), CMessageNotifier::GetInstance());
    // Before Create nothing happens.
    CMessageNotifier fresh;
    fresh.Notify(L"lost", 1);
    fresh.CloseWindow();
    EXPECT_EQ(fresh.GetLineCount(), 0);
}

// One dialog object is opened three times in a row, so this also checks that it can be run again
// after closing. Return answers 2 here, unlike in the message box, where it answers 1.
TEST(AboutDialog, ReturnEscapeAndCloseAnswerTwo)
{
    auto about = CAboutDlgEventImp::CreateInstance({});
    ASSERT_TRUE(about && about->GetDialog());
    EXPECT_EQ(WidgetOf(about->GetDialog())->size(), QSize(358, 250));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const int answer =
            RunWithStep([&] { return about->GetDialog()->DoModalDlg(); }, [key](QWidget* w) { PressKey(w, key); });
        EXPECT_EQ(answer, 2) << key;
    }
    const int answer = RunWithStep([&] { return about->GetDialog()->DoModalDlg(); },
                                   [](QWidget* w) { ClickButton(w, QStringLiteral("Close")); });
    EXPECT_EQ(answer, 2);
    // The version line is the build's.
    EXPECT_TRUE(LabelTexts(WidgetOf(about->GetDialog())).contains(QStringLiteral("Version " KW_PROJECT_VERSION)));
    EXPECT_TRUE(LabelTexts(WidgetOf(about->GetDialog())).contains(QStringLiteral("Copyright (C) 2026 ZELConfig developers")));
}

TEST(AboutDialog, OnlyWebAddressesAreOpened)
{
    struct { const wchar_t* caption; const wchar_t* opened; } cases[] = {
        {L"http://www.example.com", L"http://www.example.com"},
        {L"https://example.com/support?id=1", L"https://example.com/support?id=1"},
        {L"www.example.com", L"http://www.example.com"},
        {L"WebSite", L""},
        {L"", L""},
        {L"http://", L""},
        {L"file:///etc/passwd", L""},
        {L"http://a b", L""},
        {L"http://a\"b", L""},
        {L"/usr/bin/xterm", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebAddressToOpen(c.caption), c.opened) << QString::fromWCharArray(c.caption).toStdString();
    EXPECT_EQ(WebAddressToOpen(nullptr), L"");
}

} // namespace

namespace {

// Pixels of the button that are clearly blue, white-ish text on the light background
// cannot be told from it, so pressing is seen as the blue going away.
int BluePixels(QWidget* w)
{
    // grab() renders the widget as it looks now, so each call sees the current hover or press
    // state. A pixel of pure blue (0, 0, 255) counts; white fails on its red part and black on its
    // blue part.
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 90 && c.green() < 90)
                ++n;
        }
    return n;
}

TEST(AboutDialog, WebSiteTextTurnsBlueUnderTheMouse)
{
    auto about = CAboutDlgEventImp::CreateInstance({});
    ASSERT_TRUE(about && about->GetDialog());
    QWidget* dlg = WidgetOf(about->GetDialog());
    QWidget* site = WidgetOf(about->GetWebSiteButton());
    ASSERT_TRUE(dlg && site);
    dlg->show();
    // The mouse steps below rely on a window that is really on screen, so the test waits for it
    // instead of going on right after show().
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    // Hidden as built (no web address is offered); shown here for its colours.
    EXPECT_FALSE(site->isVisible());
    // The button gets an address as its text so that there are pixels to colour.
    about->GetWebSiteButton()->SetWindowTextW(L"http://www.example.com");
    site->show();
    // The starting point: without this zero the count under the mouse would prove nothing.
    EXPECT_EQ(BluePixels(site), 0);
    QTest::mouseMove(site, site->rect().center());
    EXPECT_GT(BluePixels(site), 0);
    QTest::mousePress(site, Qt::LeftButton, {}, site->rect().center());
    EXPECT_EQ(BluePixels(site), 0);
    // Released outside the button: no click, and the text is black again.
    QTest::mouseMove(dlg, QPoint(5, 60));
    // The release position is relative to the button, so negative coordinates lie above and to the
    // left of it.
    QTest::mouseRelease(site, Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(BluePixels(site), 0);
    // Other buttons leave the address alone.
    about->BTN_OnMouseMove(CAboutDlgEventImp::IDC_CLOSE, 0, POINT{0, 0});
    EXPECT_EQ(BluePixels(site), 0);
    dlg->hide();
}

} // namespace
