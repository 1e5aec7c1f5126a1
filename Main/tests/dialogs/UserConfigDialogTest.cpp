// The user configuration dialog with typed values: accepted ones are stored and
// saved, refused ones bring their message and keep the dialog open.
#include "Main/CUserConfigSettingEventImp.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "persist/UIConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace dlgtest;

// g_UIConfig is global and outlives each test, so SetUp gives it known values and points it at a
// file in a temporary directory. This comes before the dialog is created, and saving never touches
// a real configuration.
class UserConfigDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("config.xml")).toStdString();
        g_UIConfig.SetFilePath(m_file);
        g_UIConfig.BroadcastPort = 5050;
        g_UIConfig.nUpdateTimeout_Minute = 20;
        g_UIConfig.nUpdateWaittime_Sec = 30;
        m_sink = CUserConfigSettingEventImp::CreateInstance({});
        ASSERT_TRUE(m_sink && m_sink->GetDialog());
    }

    QWidget* Window() { return WidgetOf(m_sink->GetDialog()); }

    // Texts from top to bottom: port, timeout, wait time. The expected lists in the tests follow
    // this order.
    QStringList EditTexts()
    {
        QStringList texts;
        for (QLineEdit* e : EditsByPosition(Window()))
            texts << e->text();
        return texts;
    }

    // Enters the values as key strokes rather than with setText, so the limits that the edits put
    // on typing apply. The old text is deleted first; an empty value therefore leaves the field
    // empty. The index is the position from the top, the same order as in EditTexts.
    static void TypeValues(QWidget* dlg, const QStringList& values)
    {
        const QList<QLineEdit*> edits = EditsByPosition(dlg);
        ASSERT_EQ(edits.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QTest::mouseDClick(edits[i], Qt::LeftButton);
            edits[i]->selectAll();
            QTest::keyClick(edits[i], Qt::Key_Delete);
            QTest::keyClicks(edits[i], values[i]);
        }
    }

    // Types the values, confirms with Return, and answers a message box when one
    // comes up (its text goes to message); the dialog is closed with Escape if it
    // is still open. Returns the dialog's answer.
    int Confirm(const QStringList& values, QString* message, bool* stayedOpen)
    {
        *stayedOpen = false;
        QObject scope;  // cancels the queued steps when the run is over
        // Three stages run inside nested event loops. The step types and presses Return; the first
        // queued timer answers a message box if one opened; the second, queued from the first,
        // closes the dialog if it is still there. A refused value thus ends with stayedOpen true
        // and the answer of Escape, an accepted one with neither timer having anything to do.
        return RunWithStep([&] { return m_sink->GetDialog()->DoModalDlg(); },
                           [&, message, stayedOpen](QWidget* dlg) {
                               TypeValues(dlg, values);
                               // Queued before Return is pressed, because a refusal opens the
                               // message box from within that key press, and PressKey does not
                               // come back until the box is answered. The timer then fires in the
                               // box's own loop.
                               QTimer::singleShot(0, &scope, [&scope, dlg, message, stayedOpen] {
                                   QWidget* box = QApplication::activeModalWidget();
                                   // The dialog itself is modal too, so only a different modal
                                   // window counts as a message box.
                                   if (box && box != dlg) {
                                       *message = LabelTexts(box).join(QLatin1Char('|'));
                                       PressKey(box, Qt::Key_Return);
                                   }
                                   // Put off once more so that the box can finish closing first.
                                   // The dialog's visibility then tells whether it survived the
                                   // refusal.
                                   QTimer::singleShot(0, &scope, [dlg, stayedOpen] {
                                       if (dlg->isVisible()) {
                                           *stayedOpen = true;
                                           PressKey(dlg, Qt::Key_Escape);
                                       }
                                   });
                               });
                               PressKey(dlg, Qt::Key_Return);
                           });
    }

    // Members are destroyed in reverse order, so the dialog goes before the directory its file
    // lies in, which QTemporaryDir removes.
    QTemporaryDir m_dir;
    std::string m_file;
    std::shared_ptr<CUserConfigSettingEventImp> m_sink;
};

TEST_F(UserConfigDialog, ShowsTheStoredValues)
{
    EXPECT_EQ(EditTexts(), (QStringList{"5050", "20", "30"}));
}

// Values are kept as text because they are typed, and because an empty field is one of the cases.
struct RangeRow {
    const char* port;
    const char* timeout;
    const char* wait;
    const char* message;  // null: accepted
};

TEST_F(UserConfigDialog, RangeTable)
{
    // The rows sit on both sides of each limit: port 0 and 65535 pass and 65536 fails; timeout and
    // wait pass at 5 and 30 and fail at 4 and 31. The last row has an empty field between two
    // values that are too large, and the empty field must be the one reported.
    const RangeRow rows[] = {
        {"65535", "5", "30", nullptr},
        {"0", "30", "5", nullptr},
        {"65536", "20", "30", "Parameter out of range."},
        {"5050", "4", "30", "Parameter out of range."},
        {"5050", "31", "30", "Parameter out of range."},
        {"5050", "20", "4", "Parameter out of range."},
        {"5050", "20", "31", "Parameter out of range."},
        {"", "20", "30", "Parameter can't be empty."},
        {"99999", "", "99", "Parameter can't be empty."},
    };
    for (const RangeRow& r : rows) {
        // An accepted row changes the stored values, so each row starts again from the same ones.
        g_UIConfig.BroadcastPort = 5050;
        g_UIConfig.nUpdateTimeout_Minute = 20;
        g_UIConfig.nUpdateWaittime_Sec = 30;
        // With the old file gone, its existence after the run shows whether this row saved.
        QFile::remove(QString::fromStdString(m_file));
        QString message;
        bool stayedOpen = false;
        const int answer = Confirm({r.port, r.timeout, r.wait}, &message, &stayedOpen);
        const std::string row = std::string(r.port) + "/" + r.timeout + "/" + r.wait;
        if (!r.message) {
            EXPECT_EQ(answer, 1) << row;
            EXPECT_TRUE(message.isEmpty()) << row;
            EXPECT_FALSE(stayedOpen) << row;
            EXPECT_EQ(g_UIConfig.BroadcastPort, atoi(r.port)) << row;
            EXPECT_EQ(g_UIConfig.nUpdateTimeout_Minute, atoi(r.timeout)) << row;
            EXPECT_EQ(g_UIConfig.nUpdateWaittime_Sec, atoi(r.wait)) << row;
            EXPECT_TRUE(QFile::exists(QString::fromStdString(m_file))) << row;
        } else {
            // The refusal itself gives no answer, since the dialog stays open; the 2 comes from
            // the Escape that Confirm sends afterwards.
            EXPECT_EQ(answer, 2) << row;
            EXPECT_TRUE(message.contains(QString::fromLatin1(r.message))) << row << " got " << message.toStdString();
            EXPECT_TRUE(stayedOpen) << row;
            // A refused row must change nothing, not even the fields that were valid: in the row
            // 5050/4/30 only the timeout is wrong, and all three stay as stored.
            EXPECT_EQ(g_UIConfig.BroadcastPort, 5050) << row;
            EXPECT_EQ(g_UIConfig.nUpdateTimeout_Minute, 20) << row;
            EXPECT_EQ(g_UIConfig.nUpdateWaittime_Sec, 30) << row;
            EXPECT_FALSE(QFile::exists(QString::fromStdString(m_file))) << row;
            // Escape put the stored values back for the next opening.
            EXPECT_EQ(EditTexts(), (QStringList{"5050", "20", "30"})) << row;
        }
    }
}

TEST_F(UserConfigDialog, EditsTakeFiveDigitsOnly)
{
    RunWithStep([&] { return m_sink->GetDialog()->DoModalDlg(); },
                [&](QWidget* dlg) {
                    // value(0) gives null for an empty list, which the next line catches, where
                    // indexing would be out of range.
                    QLineEdit* port = EditsByPosition(dlg).value(0);
                    ASSERT_NE(port, nullptr);
                    port->selectAll();
                    QTest::keyClick(port, Qt::Key_Delete);
                    // The letter is dropped and typing stops at five characters: 12a345678 becomes
                    // 12345.
                    QTest::keyClicks(port, QStringLiteral("12a345678"));
                    EXPECT_EQ(port->text(), QStringLiteral("12345"));
                    ClickButton(dlg, QStringLiteral("Close"));
                });
    // The close button discarded the typing.
    EXPECT_EQ(EditTexts(), (QStringList{"5050", "20", "30"}));
    EXPECT_EQ(g_UIConfig.BroadcastPort, 5050);
}

// The typed values differ from those of SetUp in all three fields, so finding them in g_UIConfig
// proves that the click stored them. The button is found by its text here, not by tooltip.
TEST_F(UserConfigDialog, OkButtonAcceptsLikeReturn)
{
    const int answer = RunWithStep([&] { return m_sink->GetDialog()->DoModalDlg(); },
                                   [&](QWidget* dlg) {
                                       TypeValues(dlg, {"6060", "10", "15"});
                                       for (QPushButton* b : dlg->findChildren<QPushButton*>())
                                           if (b->text() == QStringLiteral("OK"))
                                               QTest::mouseClick(b, Qt::LeftButton);
                                   });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(g_UIConfig.BroadcastPort, 6060);
    EXPECT_EQ(g_UIConfig.nUpdateTimeout_Minute, 10);
    EXPECT_EQ(g_UIConfig.nUpdateWaittime_Sec, 15);
}

} // namespace
