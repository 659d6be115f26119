#pragma once

#include "ClientBinding.h"
#include "Manager.h"
#include "SteadyClock.h"
#include "TelemetryMessages.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ManagerTest {

// Stands in for the telemetry client: records every call and answers what the test scripts.
class Recorder
{
public:
    struct Init
    {
        std::string clientId;
        std::string requestType;
        QJsonObject configuration;
    };
    struct Event
    {
        std::string requestType;
        QJsonObject message;
    };

    std::vector<Init> inits;
    std::vector<Event> events;
    int flushes = 0;
    // With holdFlushes, flushes do not end until the test calls their callbacks.
    std::vector<std::function<void(const std::string &)>> heldFlushes;

    std::string initError;
    std::string flushError;
    bool holdFlushes = false;
    bool kinesis = true;
    std::string guid = "3f2a6c1e-0000-4000-8000-00000000abcd";
    // Empty: databaseFilePath throws.
    std::string storePath;

    Telemetry::ClientBinding binding();
};

// A steady clock that moves only when slept on, for tests on one thread: nothing can wake a
// wait on a condition, so the wait sleeps to its deadline.
class VirtualClock : public Nolva::Platform::SteadyClock
{
public:
    time_point now() const override { return m_now; }
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        ++m_sleeps;
        m_now += std::chrono::duration_cast<std::chrono::steady_clock::duration>(duration);
    }
    void waitUntil(std::condition_variable &, std::unique_lock<std::mutex> &,
                   time_point deadline) const override
    {
        if (m_now < deadline)
            sleepFor(deadline - m_now);
    }
    int sleeps() const { return m_sleeps; }

private:
    mutable time_point m_now{};
    mutable int m_sleeps = 0;
};

constexpr qint64 RequestTime = 1'700'000'100'000;

Telemetry::HostFacts fixedHostFacts();

// The environment of a manager over the recorder, the virtual clock and fixed host facts.
Telemetry::ManagerEnvironment environment(Recorder &recorder, const VirtualClock &clock);

// The application object with the program's identity and settings location, as start-up does,
// and the default telemetry keys.
class Application
{
public:
    Application();
    ~Application();

private:
    int m_argc = 1;
    char m_name[16] = "telemetry";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

// Pins the record clock while it lives.
class RecordClock
{
public:
    explicit RecordClock(qint64 now);
    ~RecordClock();
};

std::string jsonText(const QJsonObject &object);

} // namespace ManagerTest
