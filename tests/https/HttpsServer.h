#pragma once

#include "TestCertificates.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Nolva::Test {

// What the server does with a request.
struct ScriptedAnswer
{
    enum class Mode { Respond, NeverAnswer, Drop };

    Mode mode = Mode::Respond;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds delay{0}; // before the answer is written
    // A body made while it is written, in place of `body`, so that the server's memory stays
    // flat: this many bytes of filler with a Content-Length, or, with endlessBody, filler without
    // a length until the peer goes away or the server stops.
    std::uint64_t generatedBodyBytes = 0;
    bool endlessBody = false;
    // A pause after each 16 KiB of a generated body: a body that arrives in many parts, as over
    // a real network, however fast the reader is.
    std::chrono::milliseconds pauseBetweenParts{0};
    // Sent as Content-Length in place of the body's real size: a server that lies about it.
    std::optional<std::uint64_t> declaredLength;
    // After the body is written the connection stays open, silent, until the server stops: a
    // transfer that stalls.
    bool stallAfterBody = false;
};

// One request as the server received it.
struct RecordedRequest
{
    std::string method;
    std::string path;
    std::string host;       // Host header
    std::string serverName; // TLS SNI
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// An in-process HTTPS/1.1 server on 127.0.0.1 with a port chosen by the system. Answers are
// scripted per method and path (unscripted requests get 404); every request is recorded. One
// request per connection, each connection on its own thread. Every wait is bounded: socket
// reads and writes time out after ioTimeout, and the server stops by itself once lifetime has
// passed. stop() and the destructor end the accept loop and join every thread.
class HttpsServer
{
public:
    explicit HttpsServer(PemIdentity identity,
                         std::chrono::milliseconds lifetime = std::chrono::seconds(120),
                         std::chrono::milliseconds ioTimeout = std::chrono::seconds(10));
    ~HttpsServer();
    HttpsServer(const HttpsServer &) = delete;
    HttpsServer &operator=(const HttpsServer &) = delete;

    // Loads the identity and starts listening; false when either fails.
    bool start();
    void stop();
    int port() const { return m_port; }

    void setAnswer(const std::string &method, const std::string &path, ScriptedAnswer answer);

    std::vector<RecordedRequest> requests() const;
    // Waits up to timeout until at least n requests were received.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout);

private:
    void acceptLoop();
    void serve(int socket);
    ScriptedAnswer answerFor(const std::string &method, const std::string &path) const;
    // Sleeps up to duration; returns early (false) when the server stops.
    bool pause(std::chrono::milliseconds duration);
    bool stopping() const;

    PemIdentity m_identity;
    const std::chrono::milliseconds m_lifetime;
    const std::chrono::milliseconds m_ioTimeout;
    void *m_context = nullptr; // SSL_CTX
    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    int m_port = 0;
    std::thread m_acceptThread;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, ScriptedAnswer> m_answers;
    std::vector<RecordedRequest> m_requests;
    std::vector<std::thread> m_connections;
};

} // namespace Nolva::Test
