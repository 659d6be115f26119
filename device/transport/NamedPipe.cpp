#include "NamedPipe.h"

#include "LocalSocket.h"
#include "LocalStopEvent.h"
#include "Log.h"
#include "ThreadName.h"

#include <concurrentqueue/concurrentqueue.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace Nolva::IPC {

namespace {

using namespace std::chrono_literals;

constexpr uint8_t ServerRole = 1;
constexpr uint8_t ClientRole = 2;
constexpr std::size_t QueueCapacity = 192;
constexpr int ServerWaitMs = 5000;
// While no server listens the client sleeps until the socket folder changes (a server creating
// its socket); only while the folder cannot be watched does it try again this often.
constexpr auto AbsentServerRetry = std::chrono::milliseconds(1000);
// All of the server's connections busy: it is there, so the next try comes soon.
constexpr auto BusyServerRetry = std::chrono::milliseconds(10);
// A socket that just appeared in the folder may not listen yet (bound, listen still to come):
// after a change the client tries again this often, this many times, before it waits long.
constexpr auto SettlingServerRetry = std::chrono::milliseconds(10);
constexpr int SettlingServerTries = 20;

enum PipeState : uint8_t { Connecting = 1, Reading = 2, Writing = 3, Unset = 255 };

std::string byteDump(const PipeMsg &message)
{
    std::string text;
    char hex[4];
    for (uint8_t byte : message.data) {
        std::snprintf(hex, sizeof hex, "%02X ", byte);
        text += hex;
    }
    return text;
}

std::vector<uint8_t> wireBytes(const PipeMsg &message)
{
    return std::vector<uint8_t>(std::begin(message.data), std::end(message.data));
}

// The message as a reader of three bytes at a time leaves it: each piece overwrites the start
// of the same message, so the last piece wins (six bytes leave the last three).
PipeMsg fromWire(const std::vector<uint8_t> &bytes)
{
    PipeMsg message;
    for (std::size_t offset = 0; offset < bytes.size(); offset += PipeMsg::capacity()) {
        const std::size_t piece = std::min(PipeMsg::capacity(), bytes.size() - offset);
        std::memcpy(message.data, bytes.data() + offset, piece);
    }
    return message;
}

// The socket name: the pipe name without its "\\.\pipe\" prefix (any case).
std::string socketName(const std::string &pipeName)
{
    static const char prefix[] = "\\\\.\\pipe\\";
    const std::size_t length = sizeof prefix - 1;
    if (pipeName.size() >= length && strncasecmp(pipeName.c_str(), prefix, length) == 0)
        return pipeName.substr(length);
    return pipeName;
}

std::string errorText(int error)
{
    return error == 0 ? std::string() : std::string(std::strerror(error));
}

// Watches the folder of a socket for new entries. Without a watch (no folder yet, no inotify,
// the folder removed) wait() is a timed wait, and each wait tries to set the watch up again.
class SocketFolderWatch
{
public:
    explicit SocketFolderWatch(const std::string &socketName)
    {
        std::string path;
        if (Platform::localSocketPath(socketName, path) != 0)
            return;
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return;
        m_folder = slash == 0 ? std::string("/") : path.substr(0, slash);
        arm();
    }
    ~SocketFolderWatch() { disarm(); }
    SocketFolderWatch(const SocketFolderWatch &) = delete;
    SocketFolderWatch &operator=(const SocketFolderWatch &) = delete;

    // Waits until the folder changed since the last wait, the stop event is raised or, when
    // the folder is not watched or a bound is given, the time has passed on the clock; true
    // when the folder changed (or may have: the watch was lost or overflowed).
    bool wait(const Platform::LocalStopEvent &stop, const Platform::SteadyClock &clock,
              std::optional<std::chrono::milliseconds> bound)
    {
        if (m_fd < 0 && !arm()) {
            pollfd fds[1] = {{stop.fd(), POLLIN, 0}};
            clock.waitReady(fds, 1, clock.now() + bound.value_or(AbsentServerRetry));
            return false;
        }
        pollfd fds[2] = {{stop.fd(), POLLIN, 0}, {m_fd, POLLIN, 0}};
        clock.waitReady(fds, 2,
                        bound ? clock.now() + *bound : Platform::SteadyClock::time_point::max());
        if ((fds[1].revents & POLLIN) == 0)
            return false;
        alignas(inotify_event) char events[4096];
        ssize_t length;
        bool lost = false;
        while ((length = ::read(m_fd, events, sizeof events)) > 0) {
            for (ssize_t offset = 0; offset < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + offset);
                if (event->mask & (IN_IGNORED | IN_Q_OVERFLOW))
                    lost = true;
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        // A folder removed (and perhaps made again) is watched anew from the next wait on.
        if (lost)
            disarm();
        return true;
    }

private:
    bool arm()
    {
        if (m_folder.empty())
            return false;
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0)
            return false;
        if (inotify_add_watch(m_fd, m_folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB) < 0)
            disarm();
        return m_fd >= 0;
    }
    void disarm()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    std::string m_folder;
    int m_fd = -1;
};

} // namespace

struct NamedPipe::Data
{
    std::string name;
    uint8_t role = 0;
    NotifyCallback notifyCallback;
    std::atomic<bool> connected{false};
    std::unique_ptr<Platform::LocalStopEvent> event; // ends every wait of the worker
    std::atomic<uint8_t> pipeState{Unset};
    std::thread worker;
    std::unique_ptr<Platform::LocalServer> pipe; // the server role's listening socket
    moodycamel::ConcurrentQueue<PipeMsg> writeQueue{QueueCapacity};
    moodycamel::ConcurrentQueue<PipeMsg> readQueue{QueueCapacity};
    std::atomic<bool> stopFlag{false};
    const Platform::SteadyClock *clock = nullptr;

    bool stopping() const { return stopFlag.load(); }
    void pause(std::chrono::milliseconds time) const { event->waitFor(time); }
    void queueReceived(const PipeMsg &message)
    {
        if (!readQueue.enqueue(message)) {
            logError() << "Named Pipe: failed to push data to the reading queue";
            return;
        }
        if (notifyCallback)
            notifyCallback();
    }
};

NamedPipe::NamedPipe(const std::string &name, uint8_t role, NotifyCallback notifyCallback,
                     const Platform::SteadyClock &clock)
    : d(std::make_unique<Data>())
{
    d->clock = &clock;
    d->name = name;
    d->role = role;
    d->notifyCallback = std::move(notifyCallback);
}

NamedPipe::~NamedPipe()
{
    terminate();
}

void NamedPipe::start()
{
    if ((d->role != ServerRole && d->role != ClientRole) || d->worker.joinable() || d->stopping())
        return;
    d->event = std::make_unique<Platform::LocalStopEvent>();
    if (d->event->error()) {
        logError() << "Named Pipe: failed to create event object, error: "
                   << errorText(d->event->error());
        return;
    }
    if (d->role == ClientRole) {
        d->worker = std::thread([this] { clientLoop(); });
        Platform::setThreadName(d->worker, "pipe-client");
        return;
    }
    int error = 0;
    d->pipe = Platform::LocalServer::listen(socketName(d->name), error);
    if (!d->pipe) {
        logError() << "Named Pipe: failed to create pipe object, error: " << errorText(error);
        return;
    }
    d->worker = std::thread([this] { serverLoop(); });
    Platform::setThreadName(d->worker, "pipe-server");
}

bool NamedPipe::write(const PipeMsg &message)
{
    if (d->writeQueue.size_approx() >= MaxWriteQueue) {
        logWarning() << "Named Pipe: max size of write buffer is exceeded";
        return false;
    }
    logInfo() << "Named Pipe: write data: " << byteDump(message);
    return d->writeQueue.enqueue(message);
}

std::vector<PipeMsg> NamedPipe::read()
{
    std::vector<PipeMsg> messages;
    PipeMsg message;
    while (d->readQueue.try_dequeue(message))
        messages.push_back(message);
    return messages;
}

unsigned NamedPipe::readQueueSize() const
{
    return unsigned(d->readQueue.size_approx());
}

void NamedPipe::terminate()
{
    d->stopFlag = true;
    if (d->event)
        d->event->raise();
    d->connected = false;
    logInfo() << "Named Pipe: terminate work loop";
    if (d->worker.joinable())
        d->worker.join();
    logInfo() << "Named Pipe: close pipe handle";
    d->pipe.reset();
    // Emptied rather than replaced: a writer on another thread may be enqueueing.
    PipeMsg dropped;
    while (d->writeQueue.try_dequeue(dropped)) {
    }
    while (d->readQueue.try_dequeue(dropped)) {
    }
}

void NamedPipe::clientLoop()
{
    const std::string name = socketName(d->name);
    // Watching starts before the first try, so a server appearing after it is never missed.
    SocketFolderWatch folderWatch(name);
    int reportedError = 0;
    int settlingTries = 0;
    while (!d->stopping()) {
        std::unique_ptr<Platform::LocalSocket> socket;
        while (!d->stopping() && !d->connected) {
            int error = 0;
            uid_t peer = 0;
            socket = Platform::LocalSocket::connect(name, error, &peer);
            if (socket) {
                logDebug() << "Named Pipe: successfully connected to server";
                d->connected = true;
                reportedError = 0;
            } else if (error == ENOENT || error == ECONNREFUSED) {
                // No server yet: try again once one may have appeared.
                const bool settling = settlingTries > 0;
                if (settling)
                    --settlingTries;
                if (folderWatch.wait(*d->event, *d->clock,
                                     settling ? std::optional(SettlingServerRetry) : std::nullopt))
                    settlingTries = SettlingServerTries;
            } else if (error == EAGAIN) {
                d->pause(BusyServerRetry);
            } else if (error == EPERM) {
                logError() << "Named Pipe: refused server of another user, uid: " << peer;
                d->pause(1000ms);
            } else {
                if (error != reportedError)
                    logError() << "Named Pipe: failed to connect to server, error: "
                               << errorText(error);
                reportedError = error;
                d->pause(1000ms);
            }
        }
        if (!socket)
            break;

        PipeMsg request;
        if (d->writeQueue.try_dequeue(request))
            logInfo() << "Named Pipe: writing request to server: " << byteDump(request);
        const int sent = socket->send(wireBytes(request), -1, d->event.get());
        if (sent) {
            if (sent != ECANCELED)
                logError() << "Named Pipe: failed to write to pipe, error: " << errorText(sent);
            d->connected = false;
            continue;
        }

        std::vector<uint8_t> bytes;
        if (socket->receive(bytes, -1, d->event.get()) == 0) {
            const PipeMsg reply = fromWire(bytes);
            logDebug() << "Named Pipe: reply from server: " << byteDump(reply);
            d->queueReceived(reply);
        }
        socket.reset();
        d->connected = false;
        d->pause(10ms);
    }
}

void NamedPipe::serverLoop()
{
    std::unique_ptr<Platform::LocalSocket> client;
    const auto reconnect = [&] {
        client.reset();
        logDebug() << "Named Pipe: client disconnected";
        d->connected = false;
    };
    while (!d->stopping()) {
        if (!d->connected) {
            d->pipeState = Connecting;
            int error = 0;
            uid_t peer = 0;
            client = d->pipe->accept(ServerWaitMs, d->event.get(), error, &peer);
            if (client) {
                d->connected = true;
                logDebug() << "Named Pipe: client connected";
                d->pipeState = Reading;
            } else if (error == EPERM) {
                logError() << "Named Pipe: refused client of another user, uid: " << peer;
            } else if (error != ETIMEDOUT && error != ECANCELED) {
                logError() << "Named Pipe: failed to connect client, error: " << errorText(error);
                d->pause(1ms);
            }
            continue;
        }

        if (d->pipeState == Reading) {
            std::vector<uint8_t> bytes;
            const int received = client->receive(bytes, ServerWaitMs, d->event.get());
            if (received == ETIMEDOUT) {
                logError() << "Named pipe: failed to wait, error: " << errorText(received);
                continue;
            }
            if (received == ECANCELED)
                continue;
            // A request longer than one message is a broken exchange.
            if (received || bytes.size() > PipeMsg::capacity()) {
                reconnect();
                continue;
            }
            const PipeMsg request = fromWire(bytes);
            logDebug() << "Named Pipe: successfully complete reading from client";
            logDebug() << "Named Pipe: request from client: " << byteDump(request);
            d->pipeState = Writing;
            d->queueReceived(request);
        } else if (d->pipeState == Writing) {
            PipeMsg reply;
            if (d->writeQueue.try_dequeue(reply))
                logInfo() << "Named Pipe: start writing to client: " << byteDump(reply);
            const int sent = client->send(wireBytes(reply), ServerWaitMs, d->event.get());
            if (sent == ECANCELED)
                continue;
            if (sent) {
                reconnect();
                continue;
            }
            d->pipeState = Reading;
            logDebug() << "Named Pipe: successfully complete writing to client";
        } else {
            logError() << "Named Pipe: invalid pipe state";
            reconnect();
        }
    }
}

} // namespace Nolva::IPC
