// Media test classes register themselves; the shared QtTest main runs them all in one
// QApplication.
#pragma once

#include "tests/main/QtTestRegistry.h"

#define MEDIA_REGISTER_TEST(Class) KW_QTEST(Class)
