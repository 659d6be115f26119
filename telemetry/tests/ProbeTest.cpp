/*
 * Checks when an upload first probes the local test proxy and when it goes through it, by
 * listening on the proxy's port and looking at how each connection opens. A test starts a
 * ProxyPort, installs short transport timeouts, calls sendPostRequest and then compares the
 * recorded first bytes. The listener runs on its own thread and shares the byte list with the test
 * under a mutex. The port is fixed, so a test skips itself when it cannot bind.
 */
#include "Telemetry.h"
#include "TelemetryUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A listener on the local test proxy's port. It answers an HTTP request with 200 when asked to,
// and records the first byte of every connection (0x05 opens a SOCKS5 greeting).
class ProxyPort
{
public:
    explicit ProxyPort(bool answerHttp)
        : m_answerHttp(answerHttp)
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        // Both tests bind the same port in turn; without this option, connections of the first
        // still in TIME_WAIT could make the second bind fail.
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(5465);
        m_listening = bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                      listen(m_fd, 8) == 0;
        if (m_listening)
            m_thread = std::thread(&ProxyPort::run, this);
    }
    ~ProxyPort()
    {
        // The thread has to end before the descriptor is closed, because run() polls and accepts
        // on it; it sees the flag at the next turn of its loop.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close(m_fd);
    }

    bool listening() const { return m_listening; }
    std::vector<int> firstBytes() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_firstBytes;
    }

private:
    void run()
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!m_stop && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{m_fd, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0)
                continue;
            const int client = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            pollfd in{client, POLLIN, 0};
            unsigned char byte = 0;
            // A connection that sends nothing within 2 seconds, or closes first, leaves no entry
            // in the list.
            if (poll(&in, 1, 2000) > 0 && recv(client, &byte, 1, 0) == 1) {
                {
                    std::lock_guard<std::mutex> guard(m_lock);
                    m_firstBytes.push_back(byte);
                }
                if (m_answerHttp && byte != 0x05) {
                    char rest[4096];
                    // Takes in what is left of the request, waiting up to 200 ms, because closing
                    // a socket with unread input can reset the connection and lose the answer.
                    poll(&in, 1, 200);
                    [[maybe_unused]] ssize_t r = recv(client, rest, sizeof rest, MSG_DONTWAIT);
                    const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
                    [[maybe_unused]] ssize_t w =
                            send(client, answer, sizeof answer - 1, MSG_NOSIGNAL);
                }
            }
            close(client);
        }
    }

    bool m_answerHttp;
    int m_fd = -1;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<int> m_firstBytes;
};

TelemetryUtils::TransportOptions shortTimeouts()
{
    TelemetryUtils::TransportOptions options;
    options.connectTimeoutMs = 1000;
    options.timeoutMs = 2000;
    // The service hosts lie under .example: route them to a closed loopback port.
    for (const char *host :
         {"datacollection.test", "datacollection.dogfood", "datacollection.staging"})
        options.connectTo.push_back(std::string(host) + TelemetryUtils::testDomainSuffix() +
                                    ":443:127.0.0.1:9");
    return options;
}

} // namespace

TEST(ProxyProbe, OnlyTestEnvironmentsProbeAndUseAnAnsweringProxy)
{
    ProxyPort proxy(true);
    if (!proxy.listening())
        GTEST_SKIP() << "port 5465 on the loopback address is in use";
    TelemetryUtils::setTransportOptions(shortTimeouts());

    // Staging is the counter-case: the proxy would answer, yet no connection may reach it.
    TelemetryUtils::sendPostRequest("WQT", "{}", "staging", false);
    EXPECT_TRUE(proxy.firstBytes().empty());

    TelemetryUtils::sendPostRequest("WQT", "{}", "Dogfood", false);
    const std::vector<int> bytes = proxy.firstBytes();
    ASSERT_EQ(2u, bytes.size());
    EXPECT_EQ('H', bytes[0]);  // the probe: an HTTP HEAD request
    EXPECT_EQ(0x05, bytes[1]); // the upload through the SOCKS5 proxy
}

// The listener accepts the probe but closes without an answer, so the upload must pass the proxy
// by. Its direct route ends at the closed loopback port, which leaves 'H' as the sole byte
// recorded.
TEST(ProxyProbe, SilentProxyPortMeansDirectUpload)
{
    ProxyPort proxy(false);
    if (!proxy.listening())
        GTEST_SKIP() << "port 5465 on the loopback address is in use";
    TelemetryUtils::setTransportOptions(shortTimeouts());
    TelemetryUtils::sendPostRequest("WQT", "{}", "test", false);
    const std::vector<int> bytes = proxy.firstBytes();
    ASSERT_EQ(1u, bytes.size());
    EXPECT_EQ('H', bytes[0]);
}
