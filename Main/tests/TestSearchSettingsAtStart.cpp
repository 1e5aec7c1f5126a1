// The search settings start-up leaves for the search view: what the settings file stores, and
// a fresh installation's broadcast search.
#include "Main/SearchSettingsAtStart.h"
#include "Main/tests/ShellTests.h"
#include "persist/ConfigXMLPersistImp.h"
#include "persist/UIConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row writes a small settings file, loads it into a CUIConfig, applies the start-up step and
// checks which search types are on afterwards.
class TestSearchSettingsAtStart : public QObject {
    Q_OBJECT
private slots:
    void storedTypesAreKeptAndAFreshInstallSearchesByBroadcast_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("broadcast");
        QTest::addColumn<bool>("range");
        // Only the two search types are missing here; the file still holds its SearchIpS element.
        QTest::newRow("nothing stored") << "" << true << false;
        QTest::newRow("both stored off: the user's choice") << "<SearchBoadcast value=\"0\"/><SearchByIp value=\"0\"/>"
                                                           << false << false;
        // One stored type is enough to hold back the broadcast default, even though the broadcast
        // itself has no stored value.
        QTest::newRow("only the range stored on") << "<SearchByIp value=\"1\"/>" << false << true;
        QTest::newRow("only the broadcast stored off") << "<SearchBoadcast value=\"0\"/>" << false << false;
        // Neither "2" nor "x" counts as a stored on or off, so this row must end like the one with
        // nothing stored.
        QTest::newRow("unreadable values count as not stored") << "<SearchBoadcast value=\"2\"/><SearchByIp value=\"x\"/>"
                                                                << true << false;
    }
    void storedTypesAreKeptAndAFreshInstallSearchesByBroadcast()
    {
        QFETCH(QString, stored);
        QFETCH(bool, broadcast);
        QFETCH(bool, range);
        // Every row gets its own directory, removed with this object, so no settings carry over
        // from one row to the next.
        QTemporaryDir dir;
        const QString path = dir.filePath("config.xml");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("<Setting><UIConfig>" + stored + "<SearchIpS value=\"10.0.0.1\"/></UIConfig></Setting>").toUtf8());
        // Closing flushes the text to disk before Load opens the file by its path.
        file.close();

        CUIConfig config;
        config.SetPersist(new CConfigXMLPersistImp(path.toStdString()));
        config.Load();
        ApplySearchSettingsAtStart(config);
        QCOMPARE(config.SearchBoadcast, broadcast);
        // This program offers the range search: the stored range is left alone.
        QCOMPARE(config.SearchByIp, range);
        // The SearchIpS text must come through loading and the start-up step unchanged, whatever
        // the types were.
        QCOMPARE(QString::fromStdWString(config.SearchIpS), QString("10.0.0.1"));
    }
};
SHELL_TEST(TestSearchSettingsAtStart);

#include "TestSearchSettingsAtStart.moc"
