#include "ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

TEST(ThreadPool, TasksRunOneAtATimeInQueueOrder)
{
    ThreadPool pool;
    pool.start(4);
    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<std::future<int>> futures;
    for (int i = 0; i < 40; ++i) {
        futures.push_back(pool.enqueue([&, i] {
            const int now = ++running;
            int seen = maxRunning.load();
            while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            {
                std::lock_guard<std::mutex> guard(orderLock);
                order.push_back(i);
            }
            --running;
            return i * 2;
        }));
    }
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(std::future_status::ready, futures[i].wait_for(std::chrono::seconds(10)));
        EXPECT_EQ(i * 2, futures[i].get());
    }
    EXPECT_EQ(1, maxRunning.load());
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i)
        expected[i] = i;
    EXPECT_EQ(expected, order);
}

TEST(ThreadPool, FailureStaysInFutureAndWorkerGoesOn)
{
    ThreadPool pool;
    pool.start(1);
    auto failing = pool.enqueue([]() -> int { throw std::runtime_error("boom"); });
    auto next = pool.enqueue([](int a, int b) { return a + b; }, 2, 3);
    ASSERT_EQ(std::future_status::ready, next.wait_for(std::chrono::seconds(10)));
    EXPECT_EQ(5, next.get());
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(ThreadPool, NoWakeupLostUnderConcurrentEnqueue)
{
    ThreadPool pool;
    pool.start(3);
    std::atomic<int> done{0};
    std::vector<std::thread> producers;
    std::mutex futuresLock;
    std::vector<std::future<void>> futures;
    for (int p = 0; p < 4; ++p) {
        producers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                auto f = pool.enqueue([&done] { ++done; });
                std::lock_guard<std::mutex> guard(futuresLock);
                futures.push_back(std::move(f));
                if (i % 50 == 0)
                    std::this_thread::yield();
            }
        });
    }
    for (std::thread &t : producers)
        t.join();
    for (auto &f : futures)
        ASSERT_EQ(std::future_status::ready, f.wait_for(std::chrono::seconds(10)));
    EXPECT_EQ(2000, done.load());
}
