// Test classes register themselves; main runs them all in one QApplication.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

using TestFactory = std::function<QObject*()>;

std::vector<TestFactory>& UiTestFactories();

struct UiTestRegistration {
    explicit UiTestRegistration(TestFactory factory) { UiTestFactories().push_back(std::move(factory)); }
};

#define UI_REGISTER_TEST(Class) \
    static const UiTestRegistration s_registration_##Class([] { return static_cast<QObject*>(new Class); })
