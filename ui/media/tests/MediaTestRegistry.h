// Media test classes register themselves; main runs them all in one QApplication.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

using MediaTestFactory = std::function<QObject*()>;

std::vector<MediaTestFactory>& MediaTestFactories();

struct MediaTestRegistration {
    explicit MediaTestRegistration(MediaTestFactory factory) { MediaTestFactories().push_back(std::move(factory)); }
};

#define MEDIA_REGISTER_TEST(Class) \
    static const MediaTestRegistration s_registration_##Class([] { return static_cast<QObject*>(new Class); })
