#include "QtLocalPeer.h"

#include "PrivateFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray ack = QByteArrayLiteral("ack");

// The local socket is reachable only through the user's 0700 folder; the peer's uid is checked
// as well, so a process of another user (root included) cannot command this one.
bool peerIsSameUser(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                        &length) == 0 &&
           credentials.uid == ::geteuid();
}

// Reads `count` bytes, waiting for them until the deadline; false when they did not all come.
bool readExactly(QLocalSocket &socket, qint64 count, const QDeadlineTimer &deadline,
                 QByteArray *bytes)
{
    while (socket.bytesAvailable() < count) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    *bytes = socket.read(count);
    return true;
}

// The primary's framed answer; empty when none came whole before the deadline.
QString readAnswer(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    QByteArray header;
    if (!readExactly(socket, 4, deadline, &header))
        return QString();
    const quint32 length = qFromBigEndian<quint32>(header.constData());
    QByteArray text;
    if (length > QtLocalPeer::maxMessageBytes || !readExactly(socket, length, deadline, &text))
        return QString();
    return QString::fromUtf8(text);
}

void warnReceptionFailed(const QString &reason)
{
    qWarning("QtLocalPeer: Message reception failed %s", qPrintable(reason));
}

} // namespace

// One accepted connection on its way to a message. Shared by the connection's slots, whose
// context is the peer: the peer's destruction cuts them before its server deletes the sockets.
// The timer is a child of the socket, so the state goes with the socket.
struct QtLocalPeer::Reception
{
    QLocalSocket *socket = nullptr;
    QTimer *timer = nullptr;
    bool haveLength = false;
    bool done = false;
    QByteArray text;
    int received = 0;
};

// A connection the primary holds, from its acceptance until it is dropped or its sender hangs up.
struct QtLocalPeer::HeldConnection
{
    QPointer<QLocalSocket> socket;
    std::weak_ptr<Reception> reception;
};

QtLocalPeer::QtLocalPeer(QObject *parent, const QString &appId)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_listenCheck(new QTimer(this))
    , m_folderWatch(new QFileSystemWatcher(this))
{
    QString id = appId;
    if (id.isEmpty())
        id = QCoreApplication::applicationFilePath();
    const QByteArray idBytes = id.toUtf8();
    const QString name = QStringLiteral("qtsingleapplication-pt-") +
                         QString::number(qChecksum(idBytes.constData(), uint(idBytes.size())), 16);
    const QString folder = QString::fromStdString(Nolva::Platform::privateFolder());
    if (!folder.isEmpty()) {
        m_socketPath = folder + name;
        m_lockFile.setFileName(m_socketPath + QStringLiteral("-lockfile"));
    }
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::acceptConnection);
    connect(m_listenCheck, &QTimer::timeout, this, &QtLocalPeer::keepListening);
    connect(m_folderWatch, &QFileSystemWatcher::directoryChanged, this,
            &QtLocalPeer::keepListening);
}

QtLocalPeer::~QtLocalPeer() = default;

QString QtLocalPeer::socketPath() const
{
    return m_socketPath;
}

QString QtLocalPeer::lockFilePath() const
{
    return m_lockFile.fileName();
}

void QtLocalPeer::setTiming(const Timing &timing)
{
    m_timing = timing;
    if (m_listenCheck->isActive())
        m_listenCheck->start(m_timing.listenCheckMs);
}

bool QtLocalPeer::isSecondary()
{
    if (m_lockFile.isLocked())
        return false;
    if (m_socketPath.isEmpty()) {
        // Without a private folder there is no guard: this copy runs as if it were the first.
        qWarning("QtLocalPeer: no private folder for the instance lock");
        return false;
    }
    if (!m_lockFile.isOpen())
        m_lockFile.open(QIODevice::ReadWrite);
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false)) {
        m_lockFile.close();
        return true;
    }
    const bool listening = listen();
    if (!listening) {
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s",
                 qPrintable(m_server->errorString()));
        m_listenLost = true;
    }
    if (!m_folderWatch->addPath(QFileInfo(m_socketPath).absolutePath()) || !listening)
        m_listenCheck->start(m_timing.listenCheckMs);
    return !listening;
}

bool QtLocalPeer::listen()
{
    // Only the holder of the lock may replace the socket of a primary that died.
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

void QtLocalPeer::keepListening()
{
    // A server that closed itself still says it listens; the socket file it removed tells.
    if (m_server->isListening() && QFileInfo::exists(m_socketPath)) {
        if (!m_folderWatch->directories().isEmpty())
            m_listenCheck->stop();
        return;
    }
    if (!m_listenLost) {
        qWarning("QtLocalPeer: the instance server stopped listening (%s)",
                 qPrintable(m_server->errorString()));
        m_listenLost = true;
    }
    m_server->close();
    // A failure is tried again every listenCheckMs, without a word until it succeeds.
    if (!listen()) {
        if (!m_listenCheck->isActive())
            m_listenCheck->start(m_timing.listenCheckMs);
        return;
    }
    if (!m_folderWatch->directories().isEmpty())
        m_listenCheck->stop();
    m_listenLost = false;
    qWarning("QtLocalPeer: the instance server listens again");
}

bool QtLocalPeer::send(const QString &message, int timeoutMs, QString *reply)
{
    if (reply)
        reply->clear();
    if (!isSecondary())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        if (attempt > 0)
            QThread::msleep(ulong(m_timing.retryPauseMs));
        socket.connectToServer(m_socketPath);
        connected = socket.waitForConnected(timeoutMs / 2);
    }
    if (!connected)
        return false;

    const QByteArray text = message.toUtf8();
    uchar header[4];
    qToBigEndian(quint32(text.size()), header);
    socket.write(reinterpret_cast<const char *>(header), sizeof(header));
    socket.write(text);
    bool result = socket.waitForBytesWritten(timeoutMs);
    const QDeadlineTimer readDeadline(timeoutMs);
    bool readable = socket.bytesAvailable() >= ack.size();
    while (!readable && socket.waitForReadyRead(int(readDeadline.remainingTime())))
        readable = socket.bytesAvailable() >= ack.size();
    result = result && readable && socket.read(ack.size()) == ack;

    if (result && reply)
        *reply = readAnswer(socket, QDeadlineTimer(timeoutMs));
    return result;
}

void QtLocalPeer::answer(QObject *socket, const QString &text)
{
    auto *local = qobject_cast<QLocalSocket *>(socket);
    if (!local || local->state() != QLocalSocket::ConnectedState)
        return;
    const QByteArray bytes = text.toUtf8();
    uchar header[4];
    qToBigEndian(quint32(bytes.size()), header);
    local->write(reinterpret_cast<const char *>(header), sizeof(header));
    local->write(bytes);
    local->flush();
}

void QtLocalPeer::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(*socket)) {
            warnReceptionFailed(QStringLiteral("(peer is another user)"));
            socket->abort();
            continue;
        }
        const auto reception = std::make_shared<Reception>();
        reception->socket = socket;
        reception->timer = new QTimer(socket);
        reception->timer->setSingleShot(true);
        m_held.push_back({socket, reception});
        trimHeldConnections();
        connect(socket, &QLocalSocket::readyRead, this, [this, reception] { receive(*reception); });
        // A sender may write its message and hang up at once: what is buffered still counts.
        connect(socket, &QLocalSocket::disconnected, this, [this, reception] {
            receive(*reception);
            reception->done = true;
        });
        connect(reception->timer, &QTimer::timeout, this,
                [this, reception] { receptionTimedOut(*reception); });
        reception->timer->start(m_timing.headerWaitMs);
        receive(*reception);
    }
}

void QtLocalPeer::trimHeldConnections()
{
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                [](const HeldConnection &held) {
                                    return !held.socket || held.socket->state() ==
                                                                   QLocalSocket::UnconnectedState;
                                }),
                 m_held.end());
    const std::size_t excess =
            m_held.size() > std::size_t(maxHeldConnections) ? m_held.size() - maxHeldConnections : 0;
    for (std::size_t i = 0; i < excess; ++i) {
        HeldConnection &held = m_held[i];
        if (const auto reception = held.reception.lock()) {
            reception->done = true;
            if (reception->timer)
                reception->timer->stop();
        }
        held.socket->abort();
        held.socket->deleteLater();
    }
    m_held.erase(m_held.begin(), m_held.begin() + std::ptrdiff_t(excess));
}

void QtLocalPeer::receive(Reception &reception)
{
    if (reception.done)
        return;
    QLocalSocket &socket = *reception.socket;
    if (!reception.haveLength) {
        if (socket.bytesAvailable() < 4)
            return;
        uchar header[4];
        socket.read(reinterpret_cast<char *>(header), sizeof(header));
        const quint32 length = qFromBigEndian<quint32>(header);
        if (length > maxMessageBytes) {
            warnReceptionFailed(QStringLiteral("(announced length %1 too large)").arg(length));
            reception.done = true;
            socket.abort();
            return;
        }
        reception.haveLength = true;
        reception.text = QByteArray(int(length), '\0');
    }
    while (reception.received < reception.text.size() && socket.bytesAvailable() > 0) {
        const qint64 got = socket.read(reception.text.data() + reception.received,
                                       reception.text.size() - reception.received);
        if (got < 0) {
            warnReceptionFailed(socket.errorString());
            reception.done = true;
            socket.abort();
            return;
        }
        if (got == 0)
            break;
        reception.received += int(got);
    }
    if (reception.received < reception.text.size()) {
        reception.timer->start(m_timing.chunkWaitMs);
        return;
    }
    deliver(reception);
}

void QtLocalPeer::receptionTimedOut(Reception &reception)
{
    if (reception.done)
        return;
    if (reception.haveLength) {
        // Bytes that never arrived stay zero; the message keeps its announced length.
        deliver(reception);
        return;
    }
    warnReceptionFailed(QStringLiteral("(no message within %1 ms)").arg(m_timing.headerWaitMs));
    reception.done = true;
    reception.socket->abort();
}

void QtLocalPeer::deliver(Reception &reception)
{
    reception.done = true;
    reception.timer->stop();
    if (reception.socket->state() == QLocalSocket::ConnectedState) {
        reception.socket->write(ack);
        reception.socket->flush();
    }
    // Last: a receiver may act on the socket or end the program.
    emit messageReceived(QString::fromUtf8(reception.text), reception.socket);
}
