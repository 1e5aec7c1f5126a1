// Test objects register themselves; the shared QtTest main runs them in order.
#pragma once

#include "tests/main/QtTestRegistry.h"

#include <memory>

// Order 0 starts the shell (start-up test), 1 needs nothing, 2 uses the started main frame,
// 3 closes it.
#define SHELL_TEST_ORDERED(T, order) KW_QTEST_ORDERED(T, order)
#define SHELL_TEST(T) SHELL_TEST_ORDERED(T, 1)

class CAppStartup;
class CMainFrameEventImp;
// The main frame the start-up test created; empty when start-up did not get that far.
std::shared_ptr<CMainFrameEventImp>& ShellMainFrame();
// The start-up the start-up test ran; shut down once every test has run.
std::unique_ptr<CAppStartup>& ShellStartup();

#include "platform/WinTypes.h"

#include <QMetaType>
#include <QString>
#include <QTest>

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline char* toString(const RECT& r)
{
    return QTest::toString(QString("{%1, %2, %3, %4}").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom));
}
Q_DECLARE_METATYPE(RECT)
