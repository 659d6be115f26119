#include "TestSupport.h"
#include "ThreadNames.h"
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

// A worker exists only while there is work: none before the first task, none once the queue is
// empty again; the number started never passes the pool's size, however many tasks wait.
TEST(ThreadPool, WorkersExistOnlyWhileThereIsWork)
{
    using Nolva::Test::threadsNamed;
    ThreadPool pool;
    pool.start(2);
    EXPECT_EQ(0, threadsNamed("telemetry"));

    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::vector<std::future<int>> futures;
    futures.push_back(pool.enqueue([opened] {
        opened.wait();
        return 0;
    }));
    for (int i = 1; i < 6; ++i)
        futures.push_back(pool.enqueue([i] { return i; }));
    const int whileBlocked = threadsNamed("telemetry");
    EXPECT_GE(whileBlocked, 1);
    EXPECT_LE(whileBlocked, 2);
    gate.set_value();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i, futures[i].get());
    EXPECT_TRUE(TelemetryTest::waitUntil([] { return threadsNamed("telemetry") == 0; }))
            << threadsNamed("telemetry") << " idle workers left";

    // Work queued after the pool went idle starts a worker again.
    EXPECT_EQ(7, pool.enqueue([] { return 7; }).get());
}

// The destructor lets the running task end, drops the queued ones (their futures report a
// broken promise) and leaves no thread behind.
TEST(ThreadPool, DestructionEndsEveryWorker)
{
    using Nolva::Test::threadsNamed;
    std::promise<void> started;
    std::promise<void> gate;
    std::future<int> running;
    std::future<int> dropped;
    std::thread opener;
    {
        ThreadPool pool;
        pool.start(3);
        running = pool.enqueue([&] {
            started.set_value();
            gate.get_future().wait();
            return 1;
        });
        dropped = pool.enqueue([] { return 2; });
        started.get_future().wait();
        opener = std::thread([&] {
            // The destructor has begun once the queued task is gone; only then open the gate.
            while (dropped.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                std::this_thread::yield();
            gate.set_value();
        });
    }
    opener.join();
    EXPECT_EQ(1, running.get());
    EXPECT_THROW(dropped.get(), std::future_error);
    // The workers are detached: once the destructor returned none touches the pool, and each
    // thread's own end follows at once.
    EXPECT_TRUE(TelemetryTest::waitUntil([] { return threadsNamed("telemetry") == 0; }))
            << threadsNamed("telemetry") << " workers left";
}
