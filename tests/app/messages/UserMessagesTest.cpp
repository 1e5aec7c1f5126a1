// What the real program tells the user, in the language the test gives (KW_TEST_LANGUAGE):
// a manual add of an address that a listed device has says that the device is listed, and a
// settings save that cannot write the file says so and keeps the old file, from both dialogs
// that save the settings.
#include "tests/app/WholeProgram.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CLoginDevEventImp.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/device/RecordText.h"
#include "persist/LanguagePack.h"
#include "runtime/ProgramFamily.h"
#include "ui/VXControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <functional>

namespace {

// Both texts are UTF-8 string literals, so a returned copy stays valid for good. The tests decode
// them with fromUtf8 before comparing.
struct Expected {
    const char* listed;      // manual add of a listed address
    const char* notWritten;  // the settings file could not be written
};

// Value 1 picks the Chinese texts and every other value the English ones. That includes 0, which
// the environment lookup in initTestCase gives when the variable is not set.
Expected ExpectedTexts(int language)
{
    if (language == 1)
        return {"列表中已有使用此IP地址的设备。", "无法写入配置文件，设置未保存。"};
    return {"A device with this IP address is already in the list.",
            "The settings file could not be written, so the settings were not saved."};
}

template <class T>
QWidget* AsWidget(T* control)
{
    return dynamic_cast<QWidget*>(control);
}

// Once armed, takes the texts of every modal dialog shown and closes it.
class CBoxCatcher : public QObject {
public:
    // Installed on the application, so it sees the events of the dialogs the program opens by
    // itself. It returns false in every case: the dialog still gets its Show event and opens
    // normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QDialog*>(watched);
        if (m_bArmed && box && event->type() == QEvent::Show && box->isModal()) {
            // The texts of all labels become one entry per dialog, so a failure message lists each
            // box as a unit.
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            m_texts << texts.join(QLatin1Char('\n'));
            // The dialog is still being shown at this point, so closing it is put off to the next
            // turn of the event loop. If it is destroyed before then, the timer dies with its
            // context object, and the guard covers the same case.
            QPointer<QDialog> guard(box);
            QTimer::singleShot(0, box, [guard] {
                if (guard)
                    guard->reject();
            });
        }
        return false;
    }
    // A part of the text is enough, since a box may hold other labels beside the expected
    // sentence.
    bool Shown(const QString& text) const
    {
        for (const QString& t : m_texts)
            if (t.contains(text))
                return true;
        return false;
    }
    bool m_bArmed = false;
    QStringList m_texts;
};

// A file-size limit on the process: any write past it fails, as on a full disk.
class CWriteLimit {
public:
    // Lowers the soft limit and leaves the hard one as it was, so the destructor may raise it
    // again without privileges. The limit holds for the whole process, so an object of this type
    // should live just as long as the one write it is meant to stop.
    explicit CWriteLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CWriteLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    struct rlimit m_old {};
};

// Searches children at any depth for an exact text; null if there is none.
QAbstractButton* ButtonWithText(QWidget* root, const QString& text)
{
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The edit nearest the top: the port of the user configuration.
QLineEdit* TopEdit(QWidget* root)
{
    // y() is relative to an edit's own parent, so this compares edits that share one. On a tie the
    // first one found stays.
    QLineEdit* top = nullptr;
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (!top || e->y() < top->y())
            top = e;
    return top;
}

// Recognised by its echo mode, which does not depend on the language of the dialog.
QLineEdit* PasswordEdit(QWidget* root)
{
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (e->echoMode() == QLineEdit::Password)
            return e;
    return nullptr;
}

QString SettingsPath()
{
    return QCoreApplication::applicationDirPath() + "/Config/" + QString::fromUtf8(ProgramName()) + "_config.xml";
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers check
// for content before they compare.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens a modal dialog with open(); once it is up, step(dialog) runs with the catcher armed,
// and a dialog still open afterwards is closed.
void WithModal(CBoxCatcher& catcher, const std::function<void()>& open, const std::function<void(QWidget*)>& step)
{
    // Queued before open() because open() does not return while the dialog runs its own event
    // loop; the timer fires inside that loop.
    QTimer::singleShot(0, [&catcher, step] {
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Armed after the dialog is already up. Armed earlier, the catcher would take the dialog
        // under test for a message and close it.
        catcher.m_bArmed = true;
        step(dialog);
        catcher.m_bArmed = false;
        // The step may have closed or even destroyed the dialog, for instance when its OK
        // succeeded. Without this reject, a dialog left open would keep open() from returning.
        if (auto* d = qobject_cast<QDialog*>(dialog.data()); d && d->isVisible())
            d->reject();
    });
    open();
    catcher.m_bArmed = false;
}

} // namespace

// All tests share one running program, started in initTestCase and closed in cleanupTestCase. Each
// opens a dialog through WithModal, presses OK in it and then reads from the catcher what the user
// was told.
class UserMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_nLanguage = qEnvironmentVariableIntValue("KW_TEST_LANGUAGE");
        QString error;
        WholeProgramOptions options;
        options.nLanguage = m_nLanguage;
        options.nSpeed = 10;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        // Button texts come from Translate and the expected messages from ExpectedTexts; both fit
        // only if the program really took the requested language.
        QCOMPARE(g_nLanguage, m_nLanguage);
        auto model = m_program.Frame()->GetDeviceListUILogic();
        // The manual add needs a listed address, so an empty list after the first search is not
        // enough.
        QVERIFY(CWholeProgram::WaitFor([&] { return !model->IsSearching() && !model->GetDeviceList()->empty(); },
                                       20000));
        qApp->installEventFilter(&m_catcher);
    }

    // Runs before every test function and every data row, so a message from an earlier one cannot
    // satisfy a later check.
    void init() { m_catcher.m_texts.clear(); }

    void manualAddOfAListedAddressSaysTheDeviceIsListed()
    {
        std::string ip;
        for (const DEVICE_INFO_PTR& dev : *m_program.Frame()->GetDeviceListUILogic()->GetDeviceList())
            if (dev->stSearchInfo.nIPVersion == 4) {
                ip = FieldText(dev->stSearchInfo.szIP);
                break;
            }
        QVERIFY(!ip.empty());
        int octets[4] = {};
        // A result other than 4 means that the record's text was not a full dotted address, and
        // the octets could not be used.
        QCOMPARE(std::sscanf(ip.c_str(), "%d.%d.%d.%d", &octets[0], &octets[1], &octets[2], &octets[3]), 4);

        auto login = m_program.Frame()->GetLoginDevEventImp();
        // Translated the same way as the program's own texts, so the button is found in either
        // language.
        const QString ok = QString::fromWCharArray(Translate(L"OK"));
        bool stayedOpen = false;
        WithModal(
            m_catcher,
            [&] {
                QTest::mouseClick(AsWidget(m_program.Frame()->GetSearchDevEventImp()->GetButton(
                                      CSearchDevEventImp::IDC_MANUAL_ADD)),
                                  Qt::LeftButton);
            },
            [&](QWidget* dialog) {
                // If another dialog is up, nothing is filled in and stayedOpen remains false, so
                // the test fails.
                if (dialog != AsWidget(login->GetDialog()))
                    return;
                login->GetAddressField()->SetAddress(octets[0], octets[1], octets[2], octets[3]);
                login->GetUserField()->SetWindowTextW(L"admin");
                login->GetPasswordField()->SetWindowTextW(L"admin");
                if (QAbstractButton* button = ButtonWithText(dialog, ok))
                    QTest::mouseClick(button, Qt::LeftButton);
                // Read after the click has returned, so it tells whether OK left the login dialog
                // open for a correction.
                stayedOpen = dialog->isVisible();
            });
        QVERIFY2(m_catcher.Shown(QString::fromUtf8(ExpectedTexts(m_nLanguage).listed)),
                 qPrintable("shown: " + m_catcher.m_texts.join(" | ")));
        QVERIFY(stayedOpen);
        // The address is turned down before a login begins.
        QVERIFY(!login->IsLoggingIn());
    }

    void settingsThatCannotBeWrittenAreTold_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("user configuration (menu Setting)") << 0;
        QTest::newRow("search method (tool bar)") << 1;
    }
    // Each row saves twice: first with writing blocked, where the message must appear and the file
    // stay the same, then without the limit, where the file must change and no message appear.
    void settingsThatCannotBeWrittenAreTold()
    {
        QFETCH(int, dialog);
        CMainFrameEventImp* frame = m_program.Frame();
        auto model = frame->GetDeviceListUILogic();
        QVERIFY(CWholeProgram::WaitFor([&] { return !model->IsSearching(); }, 20000));
        const std::function<void()> open = [frame, dialog] {
            if (dialog == 0)
                frame->Menu_OnAction(CMainFrameEventImp::ID_MENU_SETTING);
            else
                QTest::mouseClick(AsWidget(frame->GetToolBarEventImp()->GetSearchMethodButton()), Qt::LeftButton);
        };
        const QString ok = QString::fromWCharArray(Translate(L"OK"));
        // Row 0 gives 5007, the value looked for in the file at the end. Row 1 edits the password
        // instead and does not use its number.
        const QString port = QString::number(5000 + 10 * dialog + 7);
        auto press = [&](QWidget* shown, bool failing) {
            // A change the file does not hold yet.
            QLineEdit* edit = dialog == 0 ? TopEdit(shown) : PasswordEdit(shown);
            // A failed check in here leaves the lambda, not the test function, but the test is
            // still recorded as failed.
            QVERIFY(edit);
            edit->setText(dialog == 0 ? port : QStringLiteral("admin"));
            QAbstractButton* button = ButtonWithText(shown, ok);
            QVERIFY(button);
            if (failing) {
                // 16 bytes are far too few for the settings file. The limit ends with this block,
                // so later writes are free again.
                CWriteLimit full(16);
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };

        const QByteArray before = ReadAll(SettingsPath());
        QVERIFY(!before.isEmpty());
        WithModal(m_catcher, open, [&](QWidget* shown) { press(shown, true); });
        const QString told = QString::fromUtf8(ExpectedTexts(m_nLanguage).notWritten);
        QVERIFY2(m_catcher.Shown(told), qPrintable("shown: " + m_catcher.m_texts.join(" | ")));
        QCOMPARE(ReadAll(SettingsPath()), before);

        // With room to write, the same OK saves and says nothing.
        QVERIFY(CWholeProgram::WaitFor([&] { return !model->IsSearching(); }, 20000));
        // The refusal from the first half is still stored and would make the check for silence
        // fail.
        m_catcher.m_texts.clear();
        WithModal(m_catcher, open, [&](QWidget* shown) { press(shown, false); });
        QVERIFY2(m_catcher.m_texts.isEmpty(), qPrintable("shown: " + m_catcher.m_texts.join(" | ")));
        const QByteArray after = ReadAll(SettingsPath());
        QVERIFY(after != before);
        if (dialog == 0)
            QVERIFY(after.contains("<BroadcastPort value=\"" + port.toLatin1() + "\""));
        // Leaves the model idle for the next row or for closing, in case the save set off a
        // search.
        QVERIFY(CWholeProgram::WaitFor([&] { return !model->IsSearching(); }, 20000));
    }

    void cleanupTestCase()
    {
        // Removed first, so the events of the closing program no longer pass through the catcher.
        qApp->removeEventFilter(&m_catcher);
        QVERIFY(m_program.Close());
    }

private:
    CWholeProgram m_program;
    CBoxCatcher m_catcher;
    int m_nLanguage = 0;
};

QTEST_MAIN(UserMessagesTest)
#include "UserMessagesTest.moc"
