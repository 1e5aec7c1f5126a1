/*
 * Pushes small lambdas into a queue and checks what ProcessOne runs, from one thread and under
 * eight concurrent producers. The lambdas record their runs in locals of the test, which are
 * compared after draining. Clearing is checked through a weak pointer.
 */
#include "runtime/CVXTaskQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace CorvaneBase;

TEST(TaskQueue, RunsOneTaskPerCallInPushOrder)
{
    CVXTaskQueue queue;
    std::vector<int> order;
    EXPECT_EQ(queue.ProcessOne(), 0);
    EXPECT_EQ(queue.IsIncomingEmpty(), 1);
    for (int n = 0; n < 3; ++n)
        queue.Push(MakeTask([&order, n] { order.push_back(n); }));
    EXPECT_EQ(queue.IsIncomingEmpty(), 0);
    EXPECT_EQ(queue.ProcessOne(), 1);
    EXPECT_EQ(order, std::vector<int>{0});
    // The first call moved the whole batch out of the incoming side.
    EXPECT_EQ(queue.IsIncomingEmpty(), 1);
    // Pushed while tasks 1 and 2 still wait in the batch already moved, so it must run after them.
    queue.Push(MakeTask([&order] { order.push_back(3); }));
    while (queue.ProcessOne()) {
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

// Many producers against one consumer: nothing lost, nothing run twice, and
// each producer's tasks keep their order.
TEST(TaskQueue, ManyProducersLoseNothingAndKeepEachProducersOrder)
{
    const int kProducers = 8;
    const int kPerProducer = 5000;
    CVXTaskQueue queue;
    // Neither last nor ran needs a lock: tasks run inside ProcessOne, which this thread alone
    // calls.
    std::vector<int> last(kProducers, -1);
    std::atomic<bool> orderBroken{false};
    int ran = 0;
    std::atomic<int> done{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i)
                queue.Push(MakeTask([&, p, i] {
                    // Starting at -1 lets task 0 pass; a jump from 4 to 6 fails, since 4 != 5.
                    if (last[p] != i - 1)
                        orderBroken = true;
                    last[p] = i;
                    ++ran;
                }));
            ++done;
        });
    }
    while (done < kProducers)
        queue.ProcessOne();
    for (auto& t : producers)
        t.join();
    while (queue.ProcessOne()) {
    }
    EXPECT_EQ(ran, kProducers * kPerProducer);
    EXPECT_FALSE(orderBroken);
}

TEST(TaskQueue, ClearDestroysWaitingTasksAndTheirTargets)
{
    CVXTaskQueue queue;
    auto payload = std::make_shared<int>(1);
    std::weak_ptr<int> weak = payload;
    queue.Push(MakeTask([payload] {}));
    // Leaves the queued lambda's copy as the sole owner.
    payload.reset();
    queue.Clear();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(queue.ProcessOne(), 0);
}
