#pragma once

#include "NamedLock.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Nolva::Sim {

// A stand-in for the enclosures' companion utility: a raw AF_UNIX SOCK_SEQPACKET server on the
// local socket of the pipe's name (in the installed socket folder). Each connection carries one
// request of three bytes and gets one reply: the oldest queued message, else FF FF FF. It
// records the requests and can create and hold a named lock from a thread of its own, as the
// utility holds the device's lock while it talks to the device. Control calls are thread-safe.
class SimCompanion
{
public:
    using Message = std::array<uint8_t, 3>;

    explicit SimCompanion(std::string socketName = "nolva_pellore_pipe");
    ~SimCompanion();
    SimCompanion(const SimCompanion &) = delete;
    SimCompanion &operator=(const SimCompanion &) = delete;

    // Listens; 0 or an errno value. Replaces a stale socket file of the same name.
    int start();
    // Stops serving and removes the socket file; also done by the destructor.
    void stop();

    void queueReply(const Message &message);
    // A RAID-mode message the utility sends when it starts a setup of its own.
    void queueRaidMode(uint8_t mode) { queueReply({0xEE, 0x03, mode}); }
    std::vector<Message> requests() const;

    // Creates the named lock (when missing) and takes it on the holder thread; true when it
    // was acquired within the timeout. releaseLock() gives it back.
    bool holdLock(const std::string &name, std::chrono::milliseconds timeout);
    void releaseLock();

private:
    void serve();

    std::string m_name;
    std::string m_path;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::deque<Message> m_replies;
    std::vector<Message> m_requests;

    std::thread m_holder;
    std::mutex m_holdMutex;
    std::condition_variable m_holdWake;
    bool m_holdDone = false;
    bool m_releaseHold = false;
    bool m_held = false;
};

} // namespace Nolva::Sim
