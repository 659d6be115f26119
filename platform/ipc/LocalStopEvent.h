#pragma once

#include <chrono>

namespace Nolva::Platform {

// A stop signal that ends the waits of local sockets at once: an eventfd that stays signalled
// once raised. raise() is safe from any thread.
class LocalStopEvent
{
public:
    LocalStopEvent();
    ~LocalStopEvent();
    LocalStopEvent(const LocalStopEvent &) = delete;
    LocalStopEvent &operator=(const LocalStopEvent &) = delete;

    // 0, or the errno of a failed creation (then the event never stops anything).
    int error() const { return m_error; }
    int fd() const { return m_fd; }

    void raise();
    bool raised() const;
    // Waits until raised or the time has passed; true when raised.
    bool waitFor(std::chrono::milliseconds time) const;

private:
    int m_fd = -1;
    int m_error = 0;
};

} // namespace Nolva::Platform
