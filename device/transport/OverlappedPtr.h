#pragma once

namespace Nolva {

// The completion event of one device exchange: an owned eventfd, closed by the destructor.
// Empty when the event could not be made; an exchange gives up then.
class OverlappedPtr
{
public:
    OverlappedPtr() = default;
    explicit OverlappedPtr(int eventFd);
    OverlappedPtr(OverlappedPtr &&other) noexcept;
    OverlappedPtr &operator=(OverlappedPtr &&other) noexcept;
    OverlappedPtr(const OverlappedPtr &) = delete;
    OverlappedPtr &operator=(const OverlappedPtr &) = delete;
    ~OverlappedPtr();

    explicit operator bool() const { return m_eventFd >= 0; }
    int eventFd() const { return m_eventFd; }

private:
    int m_eventFd = -1;
};

OverlappedPtr makeOverlapped();

} // namespace Nolva
