#pragma once

#include "SteadyClock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nolva::IPC {

// One three-byte message of the pipe. header is never sent; FF FF FF means "nothing to send".
struct PipeMsg
{
    uint32_t header = 255;
    uint8_t data[3] = {0xFF, 0xFF, 0xFF};

    static constexpr std::size_t capacity() { return sizeof data; }
};
static_assert(sizeof(PipeMsg) == 8, "a message is 8 bytes in memory");

// An end of the message pipe to the companion utility: a local socket named after the pipe
// name without "\\.\pipe\", whose peer must be the same user. One worker thread connects,
// sends the queued messages (filler when none) and queues the replies, strictly one request
// and one reply at a time.
//
// Role 2 is the client: one connection per exchange, about every 10 ms. While no server
// listens the client sleeps until the socket folder changes, without a deadline (with one of
// a second while the folder cannot be watched), measured on the given clock. Role 1 is the
// server: one client at a time, reading a request and then writing the reply. Other roles
// make start() do nothing.
//
// write() may be called from any thread; read() by one reader thread. The notify callback
// runs on the worker after each message queued for reading. terminate() ends the worker at
// once, even while the peer is silent; the endpoint is not started again.
class NamedPipe
{
public:
    using NotifyCallback = std::function<void()>;

    static constexpr std::size_t MaxWriteQueue = 16;

    // The clock times the client's wait for an absent server and must outlive the pipe.
    NamedPipe(const std::string &name, uint8_t role, NotifyCallback notifyCallback,
              const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    void start();
    // Queues the message for sending; false when 16 are waiting already.
    bool write(const PipeMsg &message);
    // Every received message not yet taken, oldest first.
    std::vector<PipeMsg> read();
    unsigned readQueueSize() const;
    // Stops and joins the worker, closes the pipe and drops every queued message.
    void terminate();

    struct Data;

private:
    void clientLoop();
    void serverLoop();

    std::unique_ptr<Data> d;
};

} // namespace Nolva::IPC
