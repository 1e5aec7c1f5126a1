#include "runtime/CSlicedRelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Record {
    explicit Record(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Record() { --*m_alive; }
    int* m_alive;
    char payload[1024] = {};
};

// Records of each kind of container it takes: none is freed while the list is emptied, every one
// is once the event loop has run, and those still held go with the object.
TEST(SlicedRelease, FreesOnLaterPassesAndWhatIsLeftWithItself)
{
    int alive = 0;
    auto fill = [&alive](auto& vector, auto& deque, auto& map) {
        for (int i = 0; i < 20000; ++i) {
            vector.push_back(std::make_shared<Record>(&alive));
            deque.push_back(std::make_unique<Record>(&alive));
            map.emplace(std::to_string(i), std::make_shared<Record>(&alive));
        }
    };
    std::vector<std::shared_ptr<Record>> vector;
    std::deque<std::unique_ptr<Record>> deque;
    std::unordered_map<std::string, std::shared_ptr<Record>> map;
    {
        CSlicedRelease release;
        fill(vector, deque, map);
        release.Release(vector);
        release.Release(deque);
        release.Release(map);
        EXPECT_TRUE(vector.empty() && deque.empty() && map.empty());
        EXPECT_EQ(alive, 60000);
        QElapsedTimer waited;
        waited.start();
        while (!release.IsEmpty() && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        EXPECT_TRUE(release.IsEmpty());
        EXPECT_EQ(alive, 0);

        fill(vector, deque, map);
        release.Release(vector);
        release.Release(deque);
        release.Release(map);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
