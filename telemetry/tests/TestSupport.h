#pragma once

#include "TelemetryUtils.h"

#include <json/value.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TelemetryTest {

// Collects the client's diagnostic lines.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    std::vector<std::string> lines() const;
    bool contains(const std::string &text) const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

// One upload as the client made it.
struct UploadCall
{
    std::string requestType;
    Json::Value body;
    std::string environment;
    bool stream = false;
    int code = 0;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point end;
};

// Replaces the upload with a script: each call takes the next code (the last one repeats),
// optionally after a delay, and is recorded.
class ScriptedUpload
{
public:
    explicit ScriptedUpload(std::vector<int> codes = {204},
                            std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Passes every call on to the real upload and records its result as the call's code.
    static ScriptedUpload passThrough();
    ~ScriptedUpload();
    void setCodes(std::vector<int> codes);
    std::vector<UploadCall> calls() const;
    std::size_t count() const;
    // Waits up to timeout for at least n calls to have started.
    bool waitForStarts(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits up to timeout for at least n calls to have finished.
    bool waitForCalls(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    struct Shared;
    ScriptedUpload(std::vector<int> codes, std::chrono::milliseconds delay, bool passThrough);
    std::shared_ptr<Shared> m_shared;
};

// Polls condition every 10 ms until it holds or timeout passes.
bool waitUntil(const std::function<bool()> &condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Telemetry::initialize, then waits for the start-up pass of a batched processor, so that the
// test's own events are not caught by it.
std::string initializePastStartUp(const std::string &clientId, const std::string &requestType,
                              const std::string &configuration);

// The private folder of this test process (a fresh 0700 folder per test).
std::string testFolder();

// A client configuration text: the given keys (suffixes) over a store in testFolder().
std::string configuration(const std::map<std::string, Json::Value> &suffixValues);

// A JSON text of `levels` nested arrays (or single-member objects) around the number 1.
std::string nestedJson(std::size_t levels, bool objects = false);

// Rows of one table of a store file, read with a separate connection.
struct Row
{
    int id;
    std::string requestType;
    std::string payload;
    std::string status;
};
std::vector<Row> readRows(const std::string &path, bool stream);

} // namespace TelemetryTest
