// Test objects register themselves here; ShellTestMain runs them in order.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

using ShellTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<ShellTestFactory>& ShellTestRegistry()
{
    static std::vector<ShellTestFactory> registry;
    return registry;
}

template <class T>
struct ShellTestRegistration {
    ShellTestRegistration() { ShellTestRegistry().push_back([] { return std::make_unique<T>(); }); }
};

#define SHELL_TEST(T) static ShellTestRegistration<T> s_registration_##T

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
