// The real program on the built-in fleet: the broadcast search at start-up lists the
// family's devices, the window is drawn, and the close button ends it cleanly. The number of
// rows the family lists is given by the test (KW_FAMILY_ROWS).
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "ui/VXControls.h"

#include <QApplication>
#include <QTest>

class WholeProgramSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        WholeProgramOptions options;
        options.nSpeed = 10;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
    }

    void startUpSearchListsTheFamily()
    {
        const int rows = qEnvironmentVariableIntValue("KW_FAMILY_ROWS");
        QVERIFY2(rows > 0, "KW_FAMILY_ROWS gives no number of rows");
        CVXListCtrl* list = m_program.Frame()->GetSearchDevEventImp()->GetListCtrl();
        QVERIFY(list);
        QVERIFY2(CWholeProgram::WaitFor([list, rows] { return list->GetItemCount() >= rows; }, 20000),
                 qPrintable(QString("%1 rows listed").arg(list->GetItemCount())));
        CWholeProgram::Pump(300);
        QCOMPARE(list->GetItemCount(), rows);
        const QImage shot = m_program.Grab();
        QVERIFY(!shot.isNull());
        QVERIFY(!m_program.SaveScreenshot(QCoreApplication::applicationName() + "_listed").isEmpty());
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    CWholeProgram m_program;
};

QTEST_MAIN(WholeProgramSmokeTest)
#include "WholeProgramSmokeTest.moc"
