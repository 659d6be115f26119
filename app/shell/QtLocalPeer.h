#pragma once

#include "QtLockedFile.h"

#include <QObject>
#include <QString>

#include <vector>

class QFileSystemWatcher;
class QLocalServer;
class QTimer;

// The instance lock and the channel between copies of the program of one user. The first copy
// takes the lock file and listens on a local socket beside it (both in the user's private
// folder); a later copy sends it one text message per connection: a 32-bit big-endian length
// and the UTF-8 text, answered with "ack". GUI thread. The primary reads each connection as its
// bytes arrive, with a timer of its own per connection, so no connection ever holds the event
// loop; the sender blocks in its waits, each bounded by the given time-out.
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    // Limits of the receiver and the sender's pause between its two connection attempts. A
    // connection whose 4-byte length has not arrived headerWaitMs after it was accepted is
    // dropped unanswered; once the length is in, a pause of chunkWaitMs in the text ends the
    // message: it is acknowledged and handed on at its announced length, the missing bytes zero.
    // The primary watches its socket's folder and, whenever an entry there changes, looks whether
    // its server still listens where a later copy looks for it: Qt's local server closes its
    // socket and removes its file when an accept fails (the process is out of descriptors),
    // tells nobody and goes on saying it listens, and a cleaner of the runtime folder may remove
    // the file too. While listening again fails it tries every listenCheckMs, so the primary is
    // reachable again within that time of the cause going away; without a watch on the folder
    // it looks every listenCheckMs throughout.
    struct Timing
    {
        int headerWaitMs = 1000;
        int chunkWaitMs = 2000;
        int retryPauseMs = 250;
        int listenCheckMs = 1000;
    };

    // Longest message accepted; a longer announced length drops the connection unanswered.
    static constexpr quint32 maxMessageBytes = 64 * 1024;

    // Connections held at once; accepting one more drops the oldest. A copy of the program sends
    // one message per connection and a handful of copies start at once at most, so 32 is ample,
    // while a flood of connections that stay open would otherwise take every descriptor of the
    // process (and with them the server, see Timing).
    static constexpr int maxHeldConnections = 32;

    // An empty id stands for the program's file path. Names the socket and the lock file;
    // neither opens nor locks anything.
    explicit QtLocalPeer(QObject *parent = nullptr, const QString &appId = QString());
    ~QtLocalPeer() override;

    // Whether another process holds the instance lock. Retries the lock on every call; the call
    // that gets it removes a stale socket of a dead primary and starts listening (answering
    // true when listening failed), and every later call answers false: this process is the
    // primary. From then on a server that is not listening is logged and listens again (see
    // Timing). Without a usable private folder there is no lock, and the answer is false.
    bool isSecondary();

    // Sends the message to the primary: two connection attempts of half the time-out each, then
    // the write and the wait for "ack" (each up to the time-out). True only on exactly "ack".
    // With reply, then waits up to the time-out for the primary's answer (framed as a message,
    // see answer) and stores it there; empty when the primary hung up or did not answer in time.
    // A primary never sends.
    bool send(const QString &message, int timeoutMs, QString *reply = nullptr);

    // The primary's answer to a message, on the socket that messageReceived handed out: framed
    // as a message, after the "ack". Nothing when the sender has hung up.
    static void answer(QObject *socket, const QString &text);

    QString socketPath() const;
    QString lockFilePath() const;
    void setTiming(const Timing &timing);

signals:
    // The socket stays owned by the server; the primary does not close it (the sender's
    // wait-for-close relies on that) unless it is the oldest of more than maxHeldConnections,
    // and it is deleted once the sender disconnects.
    void messageReceived(const QString &message, QObject *socket);

private slots:
    void acceptConnection();

private:
    struct Reception;
    struct HeldConnection;

    void receive(Reception &reception);
    void receptionTimedOut(Reception &reception);
    void deliver(Reception &reception);
    // Keeps the newest maxHeldConnections connections and drops the others.
    void trimHeldConnections();
    bool listen();
    void keepListening();

    QString m_socketPath;
    QtLockedFile m_lockFile;
    QLocalServer *m_server;
    QTimer *m_listenCheck;
    QFileSystemWatcher *m_folderWatch;
    bool m_listenLost = false;
    Timing m_timing;
    // Oldest first.
    std::vector<HeldConnection> m_held;
};
