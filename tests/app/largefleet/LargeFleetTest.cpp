// ZELConfig over a fleet of 2,000 family devices (1,000 in the sanitizer build): the search lists them all, and the found
// count, the checked count and the modify-IP dialog's count are each drawn beside their
// captions, not over them.
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kDevices = KW_LARGE_FLEET_DEVICES;

bool WriteFleet(const QString& path)
{
    QString text = "{\"busyBroadcastPorts\": [], \"devices\": [\n";
    for (int i = 0; i < kDevices; ++i) {
        const int host = 10 + i;
        text += QString("{\"ip\": \"10.8.%1.%2\", \"mac\": \"3c:ef:8c:60:%3:%4\", \"type\": \"IPC\", "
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

// First label under root whose text is text.
QLabel* LabelWithText(QWidget* root, const QString& text)
{
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text && l->isVisible())
            return l;
    return nullptr;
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
        QLabel* caption = LabelWithText(bar, "Devices were found");
        QVERIFY(count && caption);
        QVERIFY(TextFits(count));
        QVERIFY2(count->geometry().right() < caption->x(),
                 qPrintable(QString("count ends at %1, caption starts at %2")
                                .arg(count->geometry().right())
                                .arg(caption->x())));
        m_program.SaveScreenshot(QString("zel_%1_found").arg(kDevices));
    }

    void checkedCountIsReadable()
    {
        CSearchDevEventImp* view = m_program.Frame()->GetSearchDevEventImp().get();
        auto* list = dynamic_cast<CVXQTListCtrl*>(view->GetListCtrl());
        for (int row = 0; row < list->GetItemCount(); ++row)
            list->SetCheck(row, 1);
        view->UpdateCheckedCount();
        CWholeProgram::Pump(100);
        auto* root = static_cast<QWidget*>(view->GetView()->GetUIWnd());
        QLabel* count = LabelWithText(root, QString::number(kDevices));
        QLabel* caption = LabelWithText(root, "devices were selected");
        QVERIFY(count && caption);
        QVERIFY(TextFits(count));
        QVERIFY(count->geometry().right() < caption->x());
        m_program.SaveScreenshot(QString("zel_%1_selected").arg(kDevices));
    }

    void modifyDialogCountIsReadable()
    {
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
            if (QLabel* c = LabelWithText(dialog, "Selected number of devices:"))
                caption = c->geometry();
            dialog->grab().save(QCoreApplication::applicationDirPath() + QString("/screenshots/zel_%1_modify_dialog.png").arg(kDevices));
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
    QTemporaryDir m_dir;
    CWholeProgram m_program;
};

QTEST_MAIN(LargeFleetTest)
#include "LargeFleetTest.moc"
