/*
 * Shared helpers for the telemetry tests: they capture the client's log, replace its upload with a
 * script, wait for conditions, and build configurations and payloads. LogCapture and
 * ScriptedUpload install process-wide hooks when built and clear them when destroyed, so only one
 * of each kind should be alive at a time. Their state sits in a separate shared block with its own
 * lock, because the client may call the hooks from other threads.
 */
#include "TestSupport.h"

#include "Telemetry.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstring>

namespace TelemetryTest {

struct LogCapture::Shared
{
    mutable std::mutex lock;
    std::vector<std::string> lines;
};

LogCapture::LogCapture()
    : m_shared(std::make_shared<Shared>())
{
    // The sink holds only a weak reference, so a line that arrives after the capture is gone is
    // dropped instead of touching freed memory.
    std::weak_ptr<Shared> weak = m_shared;
    TelemetryUtils::setDebugSink([weak](const char *line) {
        if (auto shared = weak.lock()) {
            std::lock_guard<std::mutex> guard(shared->lock);
            shared->lines.emplace_back(line);
        }
    });
}

LogCapture::~LogCapture()
{
    TelemetryUtils::setDebugSink(nullptr);
}

std::vector<std::string> LogCapture::lines() const
{
    // Returns a copy made under the lock, so callers can go through it while the client keeps
    // logging.
    std::lock_guard<std::mutex> guard(m_shared->lock);
    return m_shared->lines;
}

bool LogCapture::contains(const std::string &text) const
{
    for (const std::string &line : lines()) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

struct ScriptedUpload::Shared
{
    mutable std::mutex lock;
    std::condition_variable changed;
    std::vector<int> codes;
    std::size_t next = 0;
    std::size_t started = 0;
    std::chrono::milliseconds delay{0};
    std::vector<UploadCall> calls;
};

ScriptedUpload::ScriptedUpload(std::vector<int> codes, std::chrono::milliseconds delay)
    : ScriptedUpload(std::move(codes), delay, false)
{}

ScriptedUpload ScriptedUpload::passThrough()
{
    // The result is built directly in the caller's object; a temporary destroyed on the way would
    // clear the upload function just installed.
    return ScriptedUpload({}, std::chrono::milliseconds(0), true);
}

ScriptedUpload::ScriptedUpload(std::vector<int> codes, std::chrono::milliseconds delay,
                               bool passThrough)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->codes = std::move(codes);
    m_shared->delay = delay;
    // The hook shares ownership of the state, so an upload still running when the ScriptedUpload
    // is destroyed can finish and record itself.
    std::shared_ptr<Shared> shared = m_shared;
    TelemetryUtils::setUploadFunction(
            [shared, passThrough](const std::string &requestType, const std::string &body,
                                  const std::string &environment, bool stream) {
                UploadCall call;
                call.requestType = requestType;
                call.body = TelemetryUtils::parseJson(body);
                call.environment = environment;
                call.stream = stream;
                call.start = std::chrono::steady_clock::now();
                int code = 0;
                std::chrono::milliseconds delay;
                {
                    std::lock_guard<std::mutex> guard(shared->lock);
                    // With codes {500, 204} the calls get 500, 204, 204 and so on. An empty list
                    // leaves the code at 0 and must be tested first, since size() - 1 would wrap
                    // around.
                    if (!shared->codes.empty())
                        code = shared->codes[std::min(shared->next, shared->codes.size() - 1)];
                    ++shared->next;
                    ++shared->started;
                    delay = shared->delay;
                }
                shared->changed.notify_all();
                // Sleeps without the lock, so uploads can overlap and waiters can see the start
                // while the call is still under way.
                std::this_thread::sleep_for(delay);
                if (passThrough)
                    code = TelemetryUtils::sendPostRequest(requestType, body, environment, stream);
                call.code = code;
                call.end = std::chrono::steady_clock::now();
                {
                    std::lock_guard<std::mutex> guard(shared->lock);
                    // Calls are recorded once they end, so their order is that of finishing, not
                    // of starting.
                    shared->calls.push_back(call);
                }
                shared->changed.notify_all();
                return code;
            });
}

ScriptedUpload::~ScriptedUpload()
{
    TelemetryUtils::setUploadFunction(nullptr);
}

void ScriptedUpload::setCodes(std::vector<int> codes)
{
    std::lock_guard<std::mutex> guard(m_shared->lock);
    m_shared->codes = std::move(codes);
    // The next call starts at the first new code. The started and finished totals carry on, and a
    // call already in its delay keeps its old code.
    m_shared->next = 0;
}

std::vector<UploadCall> ScriptedUpload::calls() const
{
    std::lock_guard<std::mutex> guard(m_shared->lock);
    return m_shared->calls;
}

std::size_t ScriptedUpload::count() const
{
    std::lock_guard<std::mutex> guard(m_shared->lock);
    return m_shared->calls.size();
}

bool ScriptedUpload::waitForStarts(std::size_t n, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_shared->lock);
    // The total counts from construction and rises before the delay, so this can return while the
    // n-th upload is still running. On timeout the result is false.
    return m_shared->changed.wait_for(guard, timeout, [&] { return m_shared->started >= n; });
}

bool ScriptedUpload::waitForCalls(std::size_t n, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_shared->lock);
    return m_shared->changed.wait_for(guard, timeout, [&] { return m_shared->calls.size() >= n; });
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so it is checked at least once even with a zero
    // timeout.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string initializePastStartUp(const std::string &clientId, const std::string &requestType,
                              const std::string &configuration)
{
    const std::string error = Telemetry::initialize(clientId, requestType, configuration);
    Telemetry::waitForStartUpPass();
    return error;
}

std::string testFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset or empty variable leads to a folder that should not exist, so opening a store fails
    // instead of writing elsewhere.
    return runtime && *runtime ? runtime : "/nonexistent-test-folder";
}

std::string nestedJson(std::size_t levels, bool objects)
{
    std::string text;
    // An object level takes 5 characters to open and 1 to close, plus 1 for the number: 2 levels
    // give {"a":{"a":1}}, 13 characters.
    text.reserve(levels * 6 + 1);
    for (std::size_t i = 0; i < levels; ++i)
        text += objects ? "{\"a\":" : "[";
    text += '1';
    text.append(levels, objects ? '}' : ']');
    return text;
}

std::string configuration(const std::map<std::string, Json::Value> &suffixValues)
{
    Json::Value config(Json::objectValue);
    config["com.brennox.telemetry.client.database.directory.path"] = testFolder();
    // Applied after the default folder, so a test can override that too by passing its suffix.
    for (const auto &[suffix, value] : suffixValues)
        config["com.brennox.telemetry.client." + suffix] = value;
    return TelemetryUtils::toJsonString(config);
}

std::vector<Row> readRows(const std::string &path, bool stream)
{
    // Opening read-only never creates the file; a missing file or table throws instead of reading
    // as no rows.
    SQLite::Database db(path, SQLite::OPEN_READONLY, 10000);
    SQLite::Statement query(db, stream ? "SELECT id, request_type, payload, status FROM "
                                         "KinesisTelemetryEvent ORDER BY id"
                                       : "SELECT id, request_type, payload, status FROM "
                                         "TelemetryEvent ORDER BY id");
    std::vector<Row> rows;
    while (query.executeStep())
        rows.push_back({query.getColumn(0).getInt(), query.getColumn(1).getText(),
                        query.getColumn(2).getText(), query.getColumn(3).getText()});
    return rows;
}

} // namespace TelemetryTest
