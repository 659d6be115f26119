#include "TestLog.h"

#include "LogSinks.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

namespace {

// Records beyond this count push the oldest out: a long run on the simulated devices logs a lot
// on its device threads.
constexpr std::size_t keptRecords = 20000;

struct Capture
{
    std::mutex lock;
    std::deque<std::pair<std::string, std::string>> records;
};

// Never destroyed: a device thread may still log while the program's statics go.
Capture &capture()
{
    static Capture *instance = new Capture;
    return *instance;
}

LogSink sinkFor(const char *level)
{
    return [level](const std::string &text) {
        // The interface's own lines also go to the test's output, where a failure is read.
        if (text.compare(0, 4, "[UI]") == 0)
            std::fprintf(stderr, "log %s: %s\n", level, text.c_str());
        Capture &all = capture();
        const std::lock_guard<std::mutex> guard(all.lock);
        all.records.emplace_back(level, text);
        if (all.records.size() > keptRecords)
            all.records.pop_front();
    };
}

} // namespace

void TestLog::install()
{
    LogSinks sinks = inertLogSinks();
    sinks.trace = sinkFor("trace");
    sinks.debug = sinkFor("debug");
    sinks.info = sinkFor("info");
    sinks.warning = sinkFor("warning");
    sinks.error = sinkFor("error");
    replaceLogSinksForTesting(std::move(sinks));
}

QStringList TestLog::lines(const QString &level) const
{
    const std::string wanted = level.toStdString();
    QStringList texts;
    Capture &all = capture();
    const std::lock_guard<std::mutex> guard(all.lock);
    for (const auto &record : all.records) {
        if (record.first == wanted)
            texts.append(QString::fromStdString(record.second));
    }
    return texts;
}

bool TestLog::contains(const QString &level, const QString &text) const
{
    return lines(level).contains(text);
}

void TestLog::clear()
{
    Capture &all = capture();
    const std::lock_guard<std::mutex> guard(all.lock);
    all.records.clear();
}
