// Runs every control test object; the process fails when any of them fails.
#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

// Each function hands over a new test object; main owns it from then on.
QObject* NewButtonTests();
QObject* NewEditTests();
QObject* NewListCtrlTests();
QObject* NewListCellTests();
QObject* NewTreeTests();
QObject* NewFieldTests();
QObject* NewValueTests();

int main(int argc, char** argv)
{
    // Built before the vector of tests, so it exists when the test objects are made and is
    // destroyed after them; widgets need a live QApplication.
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> tests;
    tests.emplace_back(NewButtonTests());
    tests.emplace_back(NewEditTests());
    tests.emplace_back(NewListCtrlTests());
    tests.emplace_back(NewListCellTests());
    tests.emplace_back(NewTreeTests());
    tests.emplace_back(NewFieldTests());
    tests.emplace_back(NewValueTests());
    int failed = 0;
    // An object adds at most one here, so two failing objects give exit code 2 however many of
    // their functions failed.
    for (auto& t : tests)
        failed += QTest::qExec(t.get(), argc, argv) != 0 ? 1 : 0;
    return failed;
}
