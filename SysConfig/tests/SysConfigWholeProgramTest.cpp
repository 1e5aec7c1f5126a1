// The real program on the built-in fleet: on the system-configuration page the user checks
// devices, syncs their clocks with the PC, sees a result icon on each checked device and opens
// a device's result in the result dialog.
#include "tests/app/WholeProgram.h"

#include "Main/CDetialsResDlgEventImp.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "persist/LanguagePack.h"
#include "ui/VXControls.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXStatic.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

namespace {

// Devices of the built-in fleet and what a clock sync gives each: a plain one, one that answers
// slowly, and one whose credentials differ from the program's defaults.
struct Expected {
    const char* ip;
    int code;
};
const Expected kChecked[] = {{"192.168.1.10", 1}, {"192.168.1.80", 1}, {"192.168.1.41", 10}, {"192.168.1.12", 1}};
const char* const kUnchecked = "192.168.1.13";

// What the start-up search lists of the built-in fleet.
const int kFamilyRows = 19;

// A user's pause between clicks, so that two clicks never count as a double click.
const int kPause = 600;

template <class Control>
QWidget* WidgetOf(Control* control)
{
    return dynamic_cast<QWidget*>(control);
}

// Where the harness saves its screenshots.
QString ScreenshotDir()
{
    const QString dir = qEnvironmentVariable("KW_E2E_SCREENSHOT_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + "/screenshots" : dir;
}

}  // namespace

class SysConfigWholeProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        WholeProgramOptions options;
        options.nSpeed = 10;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        m_page = m_program.Frame()->GetSysConfigEventImp();
        QVERIFY(m_page && m_page->GetSysTree() && m_page->GetSysTab());
        m_tree = dynamic_cast<QTreeWidget*>(m_page->GetSysTree()->GetTreeCtrl());
        QVERIFY(m_tree);
    }

    void credentialsAreSetInTheSearchSettings()
    {
        // A fresh install has no user; the user types the fleet's default account into the
        // search settings, whose OK searches again with it.
        CVXListCtrl* list = m_program.Frame()->GetSearchDevEventImp()->GetListCtrl();
        QVERIFY(CWholeProgram::WaitFor([list] { return list->GetItemCount() >= kFamilyRows; }, 20000));
        bool typed = false;
        QTimer::singleShot(kPause, [&typed] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            QLineEdit* user = nullptr;
            QLineEdit* password = nullptr;
            for (QLineEdit* edit : modal->findChildren<QLineEdit*>()) {
                if (!dynamic_cast<CVXEditCtrl*>(edit) || !edit->isVisible())
                    continue;
                (edit->echoMode() == QLineEdit::Normal ? user : password) = edit;
            }
            QPushButton* ok = nullptr;
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (button->isVisible() && button->text() == QString::fromWCharArray(Translate(L"OK")))
                    ok = button;
            if (!user || !password || !ok) {
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            for (QLineEdit* edit : {user, password}) {
                edit->clear();
                QTest::keyClicks(edit, "admin");
            }
            typed = true;
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        QWidget* method = WidgetOf(m_program.Frame()->GetToolBarEventImp()->GetSearchMethodButton());
        QVERIFY(method);
        QTest::mouseClick(method, Qt::LeftButton);
        QVERIFY(typed);
        QVERIFY(CWholeProgram::WaitFor([] { return !QApplication::activeModalWidget(); }));
        QVERIFY(CWholeProgram::WaitFor([list] { return list->GetItemCount() >= kFamilyRows; }, 20000));
    }

    void pageListsTheFoundDevices()
    {
        CVXRadioBox* tab = m_program.Frame()->GetToolBarLeftEventImp()->GetTab(CToolBarLeftEventImp::ID_TAB_SYSCONFIG);
        QVERIFY(tab);
        QTest::mouseClick(WidgetOf(tab), Qt::LeftButton);
        QVERIFY(CWholeProgram::WaitFor([this] { return m_program.Frame()->GetCurrentView() == MAINVIEW_SYSCONFIG; }));
        QVERIFY(WidgetOf(m_page->GetView())->isVisible());
        for (const Expected& e : kChecked)
            QVERIFY2(Item(e.ip), e.ip);
        QVERIFY(Item(kUnchecked));
        CWholeProgram::Pump(600);  // the PC clock is drawn
        QVERIFY(!m_program.SaveScreenshot("sysconfig_start").isEmpty());
    }

    void syncPcTimeShowsAResultOnEveryCheckedDevice()
    {
        for (const Expected& e : kChecked) {
            QTreeWidgetItem* item = Item(e.ip);
            QTreeWidgetItem* group = item->parent();
            if (!group->isExpanded()) {
                // The arrow left of the group's name opens it.
                const QRect g = m_tree->visualItemRect(group);
                QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {},
                                  QPoint(g.left() - m_tree->indentation() / 2, g.center().y()), kPause);
                QVERIFY2(group->isExpanded(), qPrintable(group->text(0)));
            }
            m_tree->scrollToItem(item);
            // The tree takes no clicks while it draws a group opening; the user clicks again.
            for (int tries = 0; tries < 10 && item->checkState(0) != Qt::Checked; ++tries)
                QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, CheckBoxRect(item).center(), kPause);
            QCOMPARE(item->checkState(0), Qt::Checked);
        }
        QCOMPARE(m_page->GetSysTree()->GetCheckedCount(), static_cast<int>(std::size(kChecked)));

        QWidget* sync = WidgetOf(m_page->GetSysTab()->Button(CSysTabEventImp::ID_BTN_SYNC_PC));
        QVERIFY(sync && sync->isVisible());
        QTest::mouseClick(sync, Qt::LeftButton);
        QVERIFY(m_page->IsConfiguring());
        // Middle: the fast devices have their icons while the slow one is still answering.
        QVERIFY(CWholeProgram::WaitFor([this] { return HasIcon(Item("192.168.1.10")) || !m_page->IsConfiguring(); }));
        QVERIFY(!m_program.SaveScreenshot("sysconfig_middle").isEmpty());

        QVERIFY(CWholeProgram::WaitFor([this] { return !m_page->IsConfiguring(); }, 30000));
        CWholeProgram::Pump(200);
        for (const Expected& e : kChecked) {
            QVERIFY2(HasIcon(Item(e.ip)), e.ip);
            QCOMPARE(m_page->GetConfigUILogic()->GetItemResult(m_page->GetSysTree()->KeyOfItem(Item(e.ip))), e.code);
        }
        QVERIFY(!HasIcon(Item(kUnchecked)));
        QVERIFY(!m_program.SaveScreenshot("sysconfig_end").isEmpty());
    }

    void aDoubleClickOpensTheDevicesResult()
    {
        auto resultDlg = m_program.Frame()->GetDetailsResDlg();
        QVERIFY(resultDlg);
        QString shownType, shownResult;
        int shown = 0;
        bool grabbed = false;
        // The modal run blocks the click; a timer reads the dialog and closes it as the user
        // would. (A click on an item with a result opens it too, so a double click may show it
        // more than once.)
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (shown++ == 0) {
                shownType = ValueText(*resultDlg, CDetialsResDlgEventImp::ROW_TYPE);
                shownResult = ValueText(*resultDlg, CDetialsResDlgEventImp::ROW_RESULT);
                grabbed = modal->grab().save(ScreenshotDir() + "/sysconfig_result_dialog.png");
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        poll.start();
        QTreeWidgetItem* failed = Item("192.168.1.41");
        const QRect r = m_tree->visualItemRect(failed);
        QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 24, r.center().y()), kPause);
        QVERIFY(CWholeProgram::WaitFor([&] { return shown > 0 && !QApplication::activeModalWidget(); }));
        poll.stop();
        QVERIFY(grabbed);
        QCOMPARE(shownType, QString::fromWCharArray(Translate(L"Sync PC")));
        QCOMPARE(shownResult, QString::fromWCharArray(Translate(L"Incorrect password.")));
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    QTreeWidgetItem* Item(const char* ip) const
    {
        const QList<QTreeWidgetItem*> found =
            m_tree->findItems(QString::fromLatin1(ip), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Where the style draws the item's check box.
    QRect CheckBoxRect(QTreeWidgetItem* item) const
    {
        QStyleOptionViewItem option;
        option.initFrom(m_tree->viewport());
        option.rect = m_tree->visualItemRect(item);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.checkState = item->checkState(0);
        option.text = item->text(0);
        option.font = m_tree->font();
        option.decorationSize = m_tree->iconSize();
        return m_tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_tree);
    }
    static bool HasIcon(QTreeWidgetItem* item) { return item && !item->icon(1).pixmap(16, 16).isNull(); }
    static QString ValueText(const CDetialsResDlgEventImp& dlg, int row)
    {
        wchar_t buffer[256] = {};
        if (CVXStatic* s = dlg.GetValue(row))
            s->GetStaticText(buffer, 256);
        return QString::fromWCharArray(buffer);
    }

    CWholeProgram m_program;
    std::shared_ptr<CSysConfigEventImp> m_page;
    QTreeWidget* m_tree = nullptr;
};

QTEST_MAIN(SysConfigWholeProgramTest)
#include "SysConfigWholeProgramTest.moc"
