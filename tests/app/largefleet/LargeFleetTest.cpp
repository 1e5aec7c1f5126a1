// ZELConfig over a fleet of 10,000 family devices (5,000 in the sanitizer build): the search lists them all, and the
// found count, the selected counts of the search view, the Upgrade page and the system-configuration
// page and the modify-IP dialog's count are each drawn beside their asterisks and captions, not over them.
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "persist/LanguagePack.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "ui/controls/CVXQTTreeCtrl.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kDevices = KW_LARGE_FLEET_DEVICES;

// The text the program shows for key, in the test's language.
QString Shown(const wchar_t* key)
{
    return QString::fromWCharArray(Translate(key));
}

// Screenshots are named after the language: zel_5000_found.png, zel_5000_found_zh.png.
QString ShotName(const char* what)
{
    const QString suffix = qEnvironmentVariableIntValue("KW_TEST_LANGUAGE") == 1 ? "_zh" : "";
    return QString("zel_%1_%2%3").arg(kDevices).arg(what).arg(suffix);
}

bool WriteFleet(const QString& path)
{
    QString text = "{\"busyBroadcastPorts\": [], \"devices\": [\n";
    for (int i = 0; i < kDevices; ++i) {
        const int host = 10 + i;
        text += QString("{\"ip\": \"10.8.%1.%2\", \"mac\": \"3c:ef:8c:60:%3:%4\", \"type\": \"ZEL\", "
                        "\"model\": \"ZEL-IPC%5\", \"accounts\": [{\"user\": \"admin\", \"password\": \"admin\"}]}%6\n")
                    .arg(host / 250)
                    .arg(host % 250 + 1)
                    .arg(i / 256, 2, 16, QChar('0'))
                    .arg(i % 256, 2, 16, QChar('0'))
                    .arg(i)
                    .arg(i + 1 < kDevices ? "," : "");
    }
    text += "]}\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

// The label's text fits the label, in the font it is drawn with.
bool TextFits(const QLabel* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width();
}

// The first and last columns, in the parent's coordinates, in which the label leaves ink of its
// text colour on the parent as shown.
std::pair<int, int> InkColumns(const QImage& shown, const QLabel* label, const QColor& ink)
{
    const QRect g = label->geometry();
    int first = -1, last = -1;
    for (int x = g.left(); x <= g.right(); ++x)
        for (int y = g.top(); y <= g.bottom(); ++y) {
            const QColor c = shown.pixelColor(x, y);
            const int far = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue());
            if (far < 60) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    return {first, last};
}

// Empty when the count's label holds its text and the text, as drawn, keeps clear of the asterisk
// before it and the caption after it; else what is wrong.
QString CountLayoutFault(const QLabel* star, const QLabel* count, const QLabel* caption)
{
    constexpr int kClear = 8;  // blank columns between two texts: more than between two words
    if (!TextFits(count))
        return QString("count %1 wide for its text").arg(count->width());
    if (count->geometry().intersects(caption->geometry()))
        return QString("count label ends at %1, caption label starts at %2").arg(count->geometry().right()).arg(caption->x());
    const QImage shown = count->parentWidget()->grab().toImage();
    // The colours the pages give the asterisk and the grey count and caption.
    const QColor pink(255, 141, 141), grey(183, 183, 183);
    const auto digits = InkColumns(shown, count, grey);
    const auto words = InkColumns(shown, caption, grey);
    if (digits.first < 0 || words.first < 0)
        return "count or caption not drawn";
    if (star) {
        const auto mark = InkColumns(shown, star, pink);
        if (mark.first < 0 || digits.first - mark.second - 1 < kClear)
            return QString("asterisk ends at %1, count starts at %2").arg(mark.second).arg(digits.first);
    }
    if (words.first - digits.second - 1 < kClear)
        return QString("count ends at %1, caption starts at %2").arg(digits.second).arg(words.first);
    return QString();
}

void ClickCentre(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Something other than the row's background is drawn in the rectangle.
bool Drawn(const QImage& shown, const QRect& rect, const QColor& background)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) > 60)
                return true;
        }
    return false;
}

// Empty when each row in view shows its check box and its Browse and Upgrade buttons over
// their cells; else the first row and control that does not.
QString UpgradeRowControlsFault(CVXQTListCtrl* list)
{
    const int height = list->viewport()->height();
    const int first = list->rowAt(0);
    const int last = list->rowAt(height - 1) < 0 ? list->rowCount() - 1 : list->rowAt(height - 1);
    if (first < 0)
        return "no rows in view";
    const struct {
        const char* name;
        int col;
        QWidget* (*control)(CVXQTListCtrl*, int);
    } controls[] = {
        {"check box", CUpgradeEventImp::COL_CHECK, [](CVXQTListCtrl* l, int r) -> QWidget* { return l->RowCheckBox(r); }},
        {"Browse", CUpgradeEventImp::COL_BROWSE,
         [](CVXQTListCtrl* l, int r) -> QWidget* { return l->RowButton(r, CUpgradeEventImp::ID_ROW_BROWSE); }},
        {"Upgrade", CUpgradeEventImp::COL_OPERATE,
         [](CVXQTListCtrl* l, int r) -> QWidget* { return l->RowButton(r, CUpgradeEventImp::ID_ROW_UPGRADE); }},
    };
    const QImage shown = list->viewport()->grab().toImage();
    for (int r = first; r <= last; ++r) {
        for (const auto& c : controls) {
            QWidget* w = c.control(list, r);
            if (!w || !w->isVisible())
                return QString("row %1: %2 %3").arg(r).arg(c.name).arg(w ? "hidden" : "missing");
            const QRect cell = list->visualRect(list->model()->index(r, c.col));
            const QRect at(w->mapTo(list->viewport(), QPoint(0, 0)), w->size());
            if (!cell.intersects(at))
                return QString("row %1: %2 at %3,%4, its cell at %5,%6")
                    .arg(r).arg(c.name).arg(at.x()).arg(at.y()).arg(cell.x()).arg(cell.y());
            if (!Drawn(shown, at & cell & shown.rect(), r % 2 == 0 ? list->EvenRowColour() : list->OddRowColour()))
                return QString("row %1: %2 not drawn").arg(r).arg(c.name);
        }
    }
    return QString();
}

// First label under root whose text is text.
QLabel* LabelWithText(QWidget* root, const QString& text)
{
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text && l->isVisible())
            return l;
    return nullptr;
}

// Checks every row of list with its check-all box; the fault, if any, of the "N * devices were
// selected" line this shows under root.
QString CheckAllCountFault(CVXQTListCtrl* list, QWidget* root)
{
    ClickCentre(list->CheckAllBox());
    CWholeProgram::Pump(100);
    QLabel* count = LabelWithText(root, QString::number(kDevices));
    QLabel* star = LabelWithText(root, "*");
    QLabel* caption = LabelWithText(root, Shown(L"devices ware selected"));
    if (!count || !star || !caption)
        return "the count, its star or its caption is missing";
    return CountLayoutFault(star, count, caption);
}

} // namespace

class LargeFleetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString fleet = m_dir.filePath("fleet.json");
        QVERIFY(WriteFleet(fleet));
        QString error;
        WholeProgramOptions options;
        options.fleetFile = fleet;
        options.nLanguage = qEnvironmentVariableIntValue("KW_TEST_LANGUAGE");
        options.nSpeed = 20;
        options.nWidth = 1000;
        options.nHeight = 700;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
    }

    void everyDeviceIsListedAndTheFoundCountIsReadable()
    {
        CVXListCtrl* list = m_program.Frame()->GetSearchDevEventImp()->GetListCtrl();
        QVERIFY2(CWholeProgram::WaitFor([list] { return list->GetItemCount() >= kDevices; }, 120000),
                 qPrintable(QString("%1 rows listed").arg(list->GetItemCount())));
        CWholeProgram::Pump(300);
        auto* bar = static_cast<QWidget*>(m_program.Frame()->GetToolBarEventImp()->GetUIWnd());
        QLabel* count = LabelWithText(bar, QString::number(kDevices));
        QLabel* caption = LabelWithText(bar, Shown(L"Devices ware found"));
        QVERIFY(count && caption);
        QVERIFY(TextFits(count));
        QVERIFY2(count->geometry().right() < caption->x(),
                 qPrintable(QString("count ends at %1, caption starts at %2")
                                .arg(count->geometry().right())
                                .arg(caption->x())));
        m_program.SaveScreenshot(ShotName("found"));
    }

    void checkedCountIsReadable()
    {
        CSearchDevEventImp* view = m_program.Frame()->GetSearchDevEventImp().get();
        auto* list = dynamic_cast<CVXQTListCtrl*>(view->GetListCtrl());
        const QString fault = CheckAllCountFault(list, static_cast<QWidget*>(view->GetView()->GetUIWnd()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        m_program.SaveScreenshot(ShotName("selected"));
    }

    void upgradePageCountIsReadable()
    {
        ClickTab(CToolBarLeftEventImp::ID_TAB_UPGRADE);
        auto page = m_program.Frame()->GetUpgradeEventImp();
        auto* list = dynamic_cast<CVXQTListCtrl*>(page->GetListCtrl());
        QVERIFY2(CWholeProgram::WaitFor([list] { return list->GetItemCount() >= kDevices; }, 120000),
                 qPrintable(QString("%1 rows listed").arg(list->GetItemCount())));
        CWholeProgram::Pump(300);
        const QString shown = UpgradeRowControlsFault(list);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        const QString fault = CheckAllCountFault(list, static_cast<QWidget*>(page->GetView()->GetUIWnd()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        m_program.SaveScreenshot(ShotName("upgrade_selected"));
    }

    // The page's count is a sentence of its own; it keeps within its label and clear of the tab
    // row above it and the first row of settings below it.
    void sysConfigCountIsReadable()
    {
        ClickTab(CToolBarLeftEventImp::ID_TAB_SYSCONFIG);
        auto page = m_program.Frame()->GetSysConfigEventImp();
        auto* tree = dynamic_cast<CVXQTTreeCtrl*>(page->GetSysTree()->GetTreeCtrl());
        QVERIFY(CWholeProgram::WaitFor([&] { return int(page->GetSysTree()->DeviceItems().size()) >= kDevices; }, 120000));
        CWholeProgram::Pump(300);
        const QRect group = tree->visualItemRect(tree->topLevelItem(0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(group.left() + 10, group.center().y()));
        CWholeProgram::Pump(100);
        QCOMPARE(page->GetSysTree()->GetCheckedCount(), kDevices);
        auto* root = static_cast<QWidget*>(page->GetSysTab()->GetView()->GetUIWnd());
        QLabel* count = LabelWithText(root, Shown(L"You have choose ") + QString::number(kDevices) + Shown(L" devices"));
        QVERIFY(count);
        QVERIFY(TextFits(count));
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (w == count || !w->isVisible() || w->parentWidget() != root)
                continue;
            QVERIFY2(!w->geometry().intersects(count->geometry()),
                     qPrintable(QString("%1 at %2,%3 over the count").arg(w->metaObject()->className()).arg(w->x()).arg(w->y())));
        }
        m_program.SaveScreenshot(ShotName("sysconfig_selected"));
    }

    void modifyDialogCountIsReadable()
    {
        ClickTab(CToolBarLeftEventImp::ID_TAB_MODIFY_IPS);
        CSearchDevEventImp* view = m_program.Frame()->GetSearchDevEventImp().get();
        bool looked = false;
        bool fits = false;
        QRect count, caption;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || looked || !dialog->isVisible())
                return;
            looked = true;
            if (QLabel* c = LabelWithText(dialog, QString::number(kDevices))) {
                count = c->geometry();
                fits = TextFits(c);
            }
            if (QLabel* c = LabelWithText(dialog, Shown(L"Selected number of devices:")))
                caption = c->geometry();
            dialog->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/" + ShotName("modify_dialog") + ".png");
            dialog->reject();
        });
        poll.start();
        view->OnBtnBatchModifyIP();
        poll.stop();
        QVERIFY(looked);
        QVERIFY(!count.isNull() && !caption.isNull());
        QVERIFY(fits);
        QVERIFY2(caption.right() < count.left(),
                 qPrintable(QString("caption ends at %1, count starts at %2").arg(caption.right()).arg(count.left())));
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    void ClickTab(int id)
    {
        ClickCentre(dynamic_cast<QWidget*>(m_program.Frame()->GetToolBarLeftEventImp()->GetTab(id)));
        CWholeProgram::Pump(100);
    }

    QTemporaryDir m_dir;
    CWholeProgram m_program;
};

QTEST_MAIN(LargeFleetTest)
#include "LargeFleetTest.moc"
