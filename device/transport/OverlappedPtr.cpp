/*
 * Keeps one owner per event descriptor: a move takes the descriptor and leaves -1 behind, so the
 * source tests false.
 */
#include "OverlappedPtr.h"

#include "CompletionEvent.h"

#include <utility>

namespace Nolva {

OverlappedPtr::OverlappedPtr(int eventFd)
    : m_eventFd(eventFd)
{}

OverlappedPtr::OverlappedPtr(OverlappedPtr &&other) noexcept
    : m_eventFd(std::exchange(other.m_eventFd, -1))
{}

OverlappedPtr &OverlappedPtr::operator=(OverlappedPtr &&other) noexcept
{
    if (this != &other) {
        // The held event is closed before the new one overwrites its descriptor, which would
        // otherwise leak.
        Platform::closeCompletionEvent(m_eventFd);
        m_eventFd = std::exchange(other.m_eventFd, -1);
    }
    return *this;
}

OverlappedPtr::~OverlappedPtr()
{
    Platform::closeCompletionEvent(m_eventFd);
}

OverlappedPtr makeOverlapped()
{
    return OverlappedPtr(Platform::createCompletionEvent());
}

} // namespace Nolva
