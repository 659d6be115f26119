#pragma once

#include <QObject>

class QSocketNotifier;
class QWindow;

// Turns SIGTERM, SIGINT and SIGHUP (a desktop logging out, a terminal's Ctrl+C or hang-up) into
// a close of the main window on the GUI thread, so the program ends as a window close ends it:
// the window's own refusals apply (a firmware upload or a formatting in progress), and an
// accepted close runs the quit work. Without a window (before the main document is loaded, while
// a later copy asks about the running one) every event loop is ended, which closes an open
// question as unanswered, and requested() turns true: the program then leaves.
//
// One object per process, made and destroyed on the GUI thread while the application object and
// the window exist; the handlers only write the signal's number into a socket pair that the
// object reads. The destructor restores the default handlers.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QWindow *window, QObject *parent = nullptr);
    ~TerminationSignals() override;

    // False when the socket pair or a handler could not be set up; the signals then keep their
    // default action.
    bool isActive() const { return m_notifier != nullptr; }

    // The window that a signal closes from now on; null quits instead.
    void setWindow(QWindow *window) { m_window = window; }

    // Whether a signal arrived while there was no window.
    bool requested() const { return m_requested; }

private:
    void readSignal();

    QWindow *m_window;
    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};
