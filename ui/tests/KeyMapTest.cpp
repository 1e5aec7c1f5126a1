/*
 * Checks which modifier and key numbers a dialog and a main window report to their sinks for a Qt
 * key press. Each row is played with QTest::keyClick into both kinds of window, with a fresh
 * recording sink for each. The expected key has two columns because the windows translate some
 * keys differently.
 */
#include "tests/TestRegistry.h"
#include "tests/TestSupport.h"

#include "ui/VXKeyMap.h"
#include "ui/VXQTDialog.h"
#include "ui/VXQTMainWindow.h"

#include <QTest>

class KeyMapTest : public QObject {
    Q_OBJECT

private slots:
    void keysReachTheSinkAsWindowsCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("modifier");
        QTest::addColumn<uint>("dialogKey");
        QTest::addColumn<uint>("mainWindowKey");
        const int shift = Qt::ShiftModifier, control = Qt::ControlModifier, alt = Qt::AltModifier;
        // The modifier column is a single code, not a bit mask: 16 for Shift, 17 for Control, 18
        // for Alt and 19 for Control with Alt. Shift shows only when it is held alone, so
        // Shift+Control gives 17.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 0u << 27u << 27u;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0u << 32u << 32u;
        QTest::newRow("Shift+Control+Left") << int(Qt::Key_Left) << (shift | control) << 17u << 37u << 37u;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << 16u << 39u << 39u;
        QTest::newRow("Control+Alt+F1") << int(Qt::Key_F1) << (control | alt) << 19u << 112u << 112u;
        // The dialog reports key 0 here, while the main window reports 115, the Windows code for
        // F4.
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << 18u << 0u << 115u;
        QTest::newRow("Shift+Alt+F4") << int(Qt::Key_F4) << (shift | alt) << 18u << 0u << 115u;
        QTest::newRow("all three") << int(Qt::Key_Space) << (shift | control | alt) << 19u << 32u << 32u;
        // The main window passes Qt's own key value on for Return, Enter and letters, where the
        // dialog gives 13 or 0.
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 0u << 13u << uint(Qt::Key_Return);
        QTest::newRow("Enter is not Return") << int(Qt::Key_Enter) << 0 << 0u << 0u << uint(Qt::Key_Enter);
        QTest::newRow("letter A") << int(Qt::Key_A) << 0 << 0u << 0u << uint(Qt::Key_A);
    }
    void keysReachTheSinkAsWindowsCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(uint, modifier);
        QFETCH(uint, dialogKey);
        QFETCH(uint, mainWindowKey);
        const auto mods = Qt::KeyboardModifiers(modifiers);

        CRecordingDialogSink dialogSink;
        CVXQTDialog dialog(&dialogSink);
        QTest::keyClick(&dialog, Qt::Key(key), mods);
        // QTest presses the modifier keys first and releases them last.
        const std::pair<UINT, UINT> dialogExpected{modifier, dialogKey};
        QVERIFY(!dialogSink.keys.empty());
        QCOMPARE(dialogSink.keys.back(), dialogExpected);
        // The dialog sends no key releases to its sink; the main window does, as checked below.
        QVERIFY(dialogSink.keyUps.empty());

        CRecordingDialogSink mainSink;
        CVXQTMainWindow window(&mainSink);
        QTest::keyClick(&window, Qt::Key(key), mods);
        const std::pair<UINT, UINT> mainExpected{modifier, mainWindowKey};
        QVERIFY(!mainSink.keys.empty() && !mainSink.keyUps.empty());
        QCOMPARE(mainSink.keys.back(), mainExpected);
        // The main key is released before its modifiers, so its release is the first one recorded.
        QCOMPARE(mainSink.keyUps.front(), mainExpected);
    }
};

UI_REGISTER_TEST(KeyMapTest);
#include "KeyMapTest.moc"
