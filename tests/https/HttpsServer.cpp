/*
 * Serves scripted HTTP answers over TLS on the loopback interface and keeps a record of what
 * clients sent. start() loads the identity, opens the listener and launches acceptLoop(), which
 * hands each accepted socket to serve() on a thread of its own. Answers, recorded requests,
 * connection threads and the stop flag are shared under m_lock. m_changed is notified both when a
 * request is recorded and when the flag is set, so waitForRequests() and pause() can wait on the
 * same condition variable. stop() sets the flag, joins the accept thread and only then joins the
 * connections.
 */
#include "HttpsServer.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Nolva::Test {

namespace {

// Checked before each further read, so the limit is soft: with exactly 65536 bytes buffered one
// more read is allowed, and a header that ends within it is still accepted.
constexpr std::size_t MaxHeaderBytes = 64 * 1024;
constexpr std::size_t MaxBodyBytes = 64 * 1024 * 1024;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Strips blanks at both ends and a carriage return at the end only: " a b \t" becomes "a b", and
// text made only of blanks becomes empty.
std::string trimmed(const std::string &text)
{
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    // Keeps the status line well formed for a code not listed above: 418 is sent as "418 Status".
    default:
        return "Status";
    }
}

bool writeAll(SSL *ssl, const char *data, std::size_t size)
{
    std::size_t written = 0;
    while (written < size) {
        // SSL_write takes its length as an int, so a call is given at most 1 MiB; a body of 2.5
        // MiB goes out in three calls or more. A result of zero or less, a send timeout included,
        // ends the whole write.
        const int n = SSL_write(ssl, data + written,
                                static_cast<int>(std::min<std::size_t>(size - written, 1 << 20)));
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(SSL *ssl, const std::string &data)
{
    return writeAll(ssl, data.data(), data.size());
}

// OpenSSL's exit handler frees its global state on the assumption that no other thread still
// uses it; a QNetworkAccessManager's HTTP thread can still be freeing its own per-thread state
// (random generators, error queue) then, since Qt's wait for that detached thread returns before
// the thread ends, and its state is lost. A program that runs this server initialises OpenSSL
// before main, without that handler: every thread frees its own state whenever it ends, and the
// global state stays until the process is gone.
const bool OpenSslWithoutExitCleanup = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

} // namespace

// The PEM text is only parsed in start(), so a bad identity shows up as start() returning false,
// not here.
HttpsServer::HttpsServer(PemIdentity identity, std::chrono::milliseconds lifetime,
                         std::chrono::milliseconds ioTimeout)
    : m_identity(std::move(identity))
    , m_lifetime(lifetime)
    , m_ioTimeout(ioTimeout)
{}

HttpsServer::~HttpsServer()
{
    // Must come before the context is freed, since connection threads call SSL_new() on it until
    // stop() has joined them.
    stop();
    if (m_context)
        SSL_CTX_free(static_cast<SSL_CTX *>(m_context));
}

bool HttpsServer::start()
{
    SSL_CTX *context = SSL_CTX_new(TLS_server_method());
    if (!context)
        return false;
    // Stored before anything else can fail, so that the destructor frees it after an early return.
    // The descriptors below are kept in members at once for the same reason.
    m_context = context;
    BIO *certBio = BIO_new_mem_buf(m_identity.certificate.data(),
                                   static_cast<int>(m_identity.certificate.size()));
    BIO *keyBio = BIO_new_mem_buf(m_identity.key.data(), static_cast<int>(m_identity.key.size()));
    X509 *cert = certBio ? PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr) : nullptr;
    EVP_PKEY *key = keyBio ? PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr) : nullptr;
    // The certificate goes in first, so that SSL_CTX_use_PrivateKey() also rejects a key that does
    // not belong to it. The context holds its own references, which is why the local objects are
    // freed on success and failure alike.
    const bool loaded = cert && key && SSL_CTX_use_certificate(context, cert) == 1 &&
                        SSL_CTX_use_PrivateKey(context, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    if (!loaded)
        return false;

    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0)
        return false;
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];

    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname() then overwrites address with the real port, in
    // network byte order.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(m_listener, 64) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    // Started last because acceptLoop() reads the descriptors without the lock, so they must be
    // final by now.
    m_acceptThread = std::thread(&HttpsServer::acceptLoop, this);
    return true;
}

// Works after a failed start() and when called twice, as each step checks whether there is
// something to join or close.
void HttpsServer::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Set under the lock so that a thread in pause() cannot test the flag, miss the
        // notification and then sleep its full duration.
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(m_wakeWrite, &byte, 1);
    }
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    // Taken only after the accept thread has ended, so no connection can be added later. The joins
    // run without the lock because serve() needs it to finish.
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        connections.swap(m_connections);
    }
    for (std::thread &connection : connections)
        connection.join();
    // Closed after the joins, so no thread still polls a descriptor whose number the system may
    // have reused.
    for (int *fd : {&m_listener, &m_wakeRead, &m_wakeWrite}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

// Replaces an earlier answer for the same pair. The path is compared exactly as sent, query
// included: "/a" and "/a?x=1" are different entries.
void HttpsServer::setAnswer(const std::string &method, const std::string &path,
                            ScriptedAnswer answer)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_answers[{method, path}] = std::move(answer);
}

std::vector<RecordedRequest> HttpsServer::requests() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
}

// Counts from the server's construction, not from this call: with two requests already recorded, n
// = 2 returns at once. Stopping the server does not cut the wait short.
bool HttpsServer::waitForRequests(std::size_t n, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_lock);
    return m_changed.wait_for(guard, timeout, [&] { return m_requests.size() >= n; });
}

// Returns a copy, so serve() can write a long answer without holding the lock or seeing a later
// setAnswer().
ScriptedAnswer HttpsServer::answerFor(const std::string &method, const std::string &path) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_answers.find({method, path});
    if (found != m_answers.end())
        return found->second;
    ScriptedAnswer notFound;
    notFound.status = 404;
    return notFound;
}

bool HttpsServer::pause(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> guard(m_lock);
    // wait_for() returns the predicate's value, so the negation gives true when the full duration
    // has passed. If the flag is already set, it returns false without sleeping.
    return !m_changed.wait_for(guard, duration, [this] { return m_stopping; });
}

bool HttpsServer::stopping() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_stopping;
}

void HttpsServer::acceptLoop()
{
    // Fixed once, so new connections do not extend the lifetime.
    const auto deadline = std::chrono::steady_clock::now() + m_lifetime;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        // The cap keeps the value within an int; the loop recomputes the rest each round. With
        // 120000 ms left it polls for 1000, with 300 left for 300.
        const int ready = poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 || (fds[1].revents & POLLIN))
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::lock_guard<std::mutex> guard(m_lock);
        // A client accepted after stop() has set the flag is closed here without getting a thread.
        if (m_stopping) {
            close(client);
            break;
        }
        m_connections.emplace_back(&HttpsServer::serve, this, client);
    }
    // Past its lifetime the server ends waits that are still open.
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    m_changed.notify_all();
}

// Owns the socket: each return closes it, through finish() once the SSL object exists. A request
// that breaks off before its body is complete is not recorded.
void HttpsServer::serve(int socket)
{
    // A peer that goes away mid-write gives EPIPE on this thread, not a process-ending signal.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    timeval timeout{};
    // 1500 ms becomes 1 s and 500000 µs. The limit applies to each socket call, not the whole
    // request, and is set before the handshake so that SSL_accept() is bounded too.
    timeout.tv_sec = static_cast<time_t>(m_ioTimeout.count() / 1000);
    timeout.tv_usec = static_cast<suseconds_t>((m_ioTimeout.count() % 1000) * 1000);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

    SSL *ssl = SSL_new(static_cast<SSL_CTX *>(m_context));
    if (!ssl) {
        close(socket);
        return;
    }
    SSL_set_fd(ssl, socket);
    // An orderly end sends the TLS close notification; leaving it out lets the peer see that the
    // connection was cut. SSL_free() does not close a descriptor given by SSL_set_fd(), so that is
    // done separately.
    auto finish = [&](bool orderly) {
        if (orderly)
            SSL_shutdown(ssl);
        SSL_free(ssl);
        close(socket);
        ERR_clear_error();
    };
    if (SSL_accept(ssl) != 1) {
        finish(false);
        return;
    }

    RecordedRequest request;
    if (const char *name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name))
        request.serverName = name;

    std::string data;
    char buffer[16384];
    std::size_t headerEnd = std::string::npos;
    // Searches the whole buffer after each read, because the blank line may be split between two
    // reads.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > MaxHeaderBytes) {
            finish(false);
            return;
        }
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) {
            finish(false);
            return;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }

    std::size_t lineEnd = data.find("\r\n");
    const std::string requestLine = data.substr(0, lineEnd);
    const std::size_t firstSpace = requestLine.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path starts at 4 and has 6 - 3 - 1 =
    // 2 characters.
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos) {
        finish(false);
        return;
    }
    request.method = requestLine.substr(0, firstSpace);
    request.path = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);

    // Content-Length alone measures the body; without that header it is recorded as empty.
    std::size_t contentLength = 0;
    bool expectContinue = false;
    std::size_t position = lineEnd + 2;
    // The last header's line break is the first half of the terminator, so find() succeeds on each
    // pass. Without headers, position already lies past headerEnd and the loop is skipped.
    while (position < headerEnd) {
        const std::size_t end = data.find("\r\n", position);
        const std::string line = data.substr(position, end - position);
        position = end + 2;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = line.substr(0, colon);
        const std::string value = trimmed(line.substr(colon + 1));
        // Recorded with the client's spelling, order and duplicates; only the comparison below
        // ignores case.
        request.headers.emplace_back(name, value);
        const std::string key = lower(name);
        if (key == "host")
            request.host = value;
        else if (key == "content-length")
            contentLength = static_cast<std::size_t>(std::strtoull(value.c_str(), nullptr, 10));
        else if (key == "expect" && lower(value) == "100-continue")
            expectContinue = true;
    }
    if (contentLength > MaxBodyBytes) {
        finish(false);
        return;
    }
    // The reads above may already have fetched the start of the body, or all of it, in which case
    // no 100 Continue is sent.
    request.body = data.substr(headerEnd + 4);
    if (expectContinue && request.body.size() < contentLength &&
        !writeAll(ssl, "HTTP/1.1 100 Continue\r\n\r\n")) {
        finish(false);
        return;
    }
    while (request.body.size() < contentLength) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) {
            finish(false);
            return;
        }
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    // Drops bytes past the declared length: of 8 received with 5 declared, 5 are kept.
    request.body.resize(std::min(request.body.size(), contentLength));

    // Looked up before the request becomes visible, so a test that wakes from waitForRequests()
    // and calls setAnswer() cannot change this answer. Dropped and unanswered requests are
    // recorded as well.
    const ScriptedAnswer answer = answerFor(request.method, request.path);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requests.push_back(request);
    }
    m_changed.notify_all();

    switch (answer.mode) {
    case ScriptedAnswer::Mode::Drop:
        finish(false);
        return;
    case ScriptedAnswer::Mode::NeverAnswer:
        // The server's own deadline began earlier, so its stop flag ends this wait first.
        pause(m_lifetime);
        finish(false);
        return;
    case ScriptedAnswer::Mode::Respond:
        break;
    }
    if (answer.delay.count() > 0 && !pause(answer.delay)) {
        finish(false);
        return;
    }
    const bool generated = answer.endlessBody || answer.generatedBodyBytes > 0;
    std::string response =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) + "\r\n";
    for (const auto &[name, value] : answer.headers)
        response += name + ": " + value + "\r\n";
    // A declared length wins over everything else: 10 with the body "abc" leaves the client
    // waiting for seven more bytes. An endless body gets no length, so only the close ends it.
    if (answer.declaredLength)
        response += "Content-Length: " + std::to_string(*answer.declaredLength) + "\r\n";
    else if (answer.status != 204 && !answer.endlessBody)
        response += "Content-Length: " +
                    std::to_string(generated ? answer.generatedBodyBytes : answer.body.size()) +
                    "\r\n";
    response += "Connection: close\r\n\r\n";
    // A HEAD answer carries the headers a GET would get (Content-Length included), never a body.
    const bool withBody = answer.status != 204 && request.method != "HEAD";
    if (withBody && !generated)
        response += answer.body;
    bool written = writeAll(ssl, response);
    if (written && generated && withBody) {
        const std::string filler(16384, 'x');
        std::uint64_t left = answer.generatedBodyBytes;
        // Sends one reused block at a time: 40000 bytes go out as 16384, 16384 and 7232. The stop
        // flag is checked before each block.
        while (written && (answer.endlessBody || left > 0) && !stopping()) {
            const std::size_t n = answer.endlessBody
                                          ? filler.size()
                                          : static_cast<std::size_t>(
                                                    std::min<std::uint64_t>(left, filler.size()));
            written = writeAll(ssl, filler.data(), n);
            left -= answer.endlessBody ? 0 : n;
            if (written && answer.pauseBetweenParts.count() > 0 && left > 0)
                pause(answer.pauseBetweenParts);
        }
        // An endless body, or one cut short by a stop, counts as unfinished, so finish() skips the
        // close notification.
        written = written && !answer.endlessBody && left == 0;
    }
    if (written && answer.stallAfterBody) {
        pause(m_lifetime);
        written = false;
    }
    finish(written);
}

} // namespace Nolva::Test
