// The test objects of a QtTest program with more than one: each registers itself with
// KW_QTEST(T) (or KW_QTEST_ORDERED(T, order)), and the shared main (QtTestMain.cpp) runs
// them in one QApplication, by order, equal orders in registration order. A program's
// process-wide set-up around them is one CQtTestProcess, registered with
// KW_QTEST_PROCESS(T). GUI thread only.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace kwtest {

using QtTestFactory = std::function<std::unique_ptr<QObject>()>;

// Test objects by run order.
std::multimap<int, QtTestFactory>& QtTestRegistry();

class CQtTestProcess {
public:
    virtual ~CQtTestProcess() = default;
    // Runs once the application exists; false (after saying why on standard error) fails
    // the run before any test object.
    virtual bool SetUp() { return true; }
    // Runs after the last test object, while the application still exists.
    virtual void TearDown() {}
};

std::unique_ptr<CQtTestProcess>& QtTestProcess();

template <class T>
struct QtTestRegistration {
    explicit QtTestRegistration(int order)
    {
        QtTestRegistry().emplace(order, [] { return std::make_unique<T>(); });
    }
};

template <class T>
struct QtTestProcessRegistration {
    QtTestProcessRegistration() { QtTestProcess() = std::make_unique<T>(); }
};

}  // namespace kwtest

#define KW_QTEST_ORDERED(T, order) static const kwtest::QtTestRegistration<T> s_qtest_##T(order)
#define KW_QTEST(T) KW_QTEST_ORDERED(T, 1)
#define KW_QTEST_PROCESS(T) static const kwtest::QtTestProcessRegistration<T> s_qtest_process_##T
