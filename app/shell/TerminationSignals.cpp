/*
 * Carries a signal from its handler to the GUI thread: the handler writes one byte into a socket
 * pair, the notifier wakes the event loop, and readSignal closes the window or quits. The pair is
 * a file-level variable because a signal handler is passed no object.
 */
#include "TerminationSignals.h"

#include "Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the GUI thread; -1 while no object exists.
int signalPipe[2] = {-1, -1};

extern "C" void writeSignalNumber(int signalNumber)
{
    // The handler may interrupt code between a failed call and its look at errno, which write can
    // overwrite.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a signal that ends the program: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &number, 1);
    errno = saved;
}

void setHandler(int signalNumber, void (*handler)(int))
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    // A second object stops here and leaves the first one's pair alone. Non-blocking ends keep the
    // handler from hanging on a full socket and let readSignal's loop finish on an empty one.
    if (signalPipe[0] != -1 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        logWarning() << "Termination signals keep their default action: " << std::strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    for (const int signalNumber : HandledSignals)
        setHandler(signalNumber, writeSignalNumber);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Defaults return before the descriptors close, so no later signal writes to a closed or
    // reused descriptor.
    for (const int signalNumber : HandledSignals)
        setHandler(signalNumber, SIG_DFL);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    bool received = false;
    // Drains the socket, so signals that arrive together cause one close. The last number wins:
    // SIGINT (2) then SIGTERM (15) is logged as 15.
    while (::read(signalPipe[1], &number, 1) == 1)
        received = true;
    if (!received)
        return;
    logInfo() << "Closing on signal " << int(number) << " (" << strsignal(number) << ")";
    // A close refused by the window keeps the program running, as a refused click does.
    if (!m_window) {
        m_requested = true;
        QCoreApplication::quit();
    } else if (m_window->close()) {
        QCoreApplication::quit();
    }
}
