/*
 * Plays a fixed list of steps against the first client that connects. The builder calls only
 * append to the script. run() walks it from m_next and parks when runStep() returns false, and new
 * lines, an elapsed pause or a finished handshake call run() again to retry the same step. A step
 * must therefore tolerate being entered repeatedly, with its progress kept in members. Queue the
 * steps before the client connects, because appending one does not itself resume the script.
 */
#include "SmtpPeer.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <functional>
#include <utility>

namespace Nolva::Test {

namespace {

// Hands every accepted socket descriptor to a callback, so that the connection can be a
// QSslSocket.
class DescriptorServer : public QTcpServer
{
public:
    DescriptorServer(std::function<void(qintptr)> accept, QObject *parent)
        : QTcpServer(parent)
        , m_accept(std::move(accept))
    {}

protected:
    void incomingConnection(qintptr descriptor) override { m_accept(descriptor); }

private:
    std::function<void(qintptr)> m_accept;
};

} // namespace

SmtpPeer::SmtpPeer(PemIdentity identity, std::chrono::milliseconds lifetime, QObject *parent)
    : QObject(parent)
    , m_identity(std::move(identity))
    , m_lifetime(lifetime)
{
    m_server = new DescriptorServer(
            [this](qintptr descriptor) {
                auto *socket = new QSslSocket(this);
                // The descriptor is handed over before the other two tests, so that abort() also
                // closes a surplus or late connection. m_socket stays set after a disconnect,
                // which is why a second client is turned away even then.
                if (!socket->setSocketDescriptor(descriptor) || m_socket || m_stopped) {
                    socket->abort();
                    socket->deleteLater();
                    return;
                }
                m_socket = socket;
                acceptConnection();
            },
            this);
    m_lifetimeTimer = new QTimer(this);
    m_lifetimeTimer->setSingleShot(true);
    connect(m_lifetimeTimer, &QTimer::timeout, this, &SmtpPeer::stop);
}

SmtpPeer::~SmtpPeer()
{
    // Runs while the members still exist; the server, timer and socket are children and are
    // deleted later, by the QObject destructor.
    stop();
}

bool SmtpPeer::start()
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return false;
    // The lifetime counts from here, not from construction or from the client's arrival.
    m_lifetimeTimer->start(m_lifetime);
    return true;
}

quint16 SmtpPeer::port() const
{
    // Zero until start() has succeeded, and again after stop() closes the server.
    return m_server->serverPort();
}

SmtpPeer &SmtpPeer::send(const QByteArray &bytes, std::chrono::milliseconds delay)
{
    Step step;
    step.kind = Step::Send;
    step.bytes = bytes;
    step.delay = delay;
    m_script.push_back(step);
    return *this;
}

SmtpPeer &SmtpPeer::sendChunked(const QByteArray &bytes, int chunkSize,
                                std::chrono::milliseconds pause)
{
    Step step;
    step.kind = Step::Send;
    step.bytes = bytes;
    // The pause applies before the first chunk too: 10 bytes in chunks of 4 go out as pause, 4,
    // pause, 4, pause, 2.
    step.delay = pause;
    step.chunkSize = chunkSize;
    m_script.push_back(step);
    return *this;
}

SmtpPeer &SmtpPeer::expect(const QByteArray &line)
{
    Step step;
    step.kind = Step::Expect;
    step.bytes = line;
    m_script.push_back(step);
    return *this;
}

SmtpPeer &SmtpPeer::expectMatch(const QString &pattern)
{
    Step step;
    step.kind = Step::Expect;
    // Only the failure message uses this text; matching goes through the compiled pattern.
    step.bytes = pattern.toUtf8();
    step.pattern = QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    step.exact = false;
    m_script.push_back(step);
    return *this;
}

SmtpPeer &SmtpPeer::receiveMessage()
{
    Step step;
    step.kind = Step::ReceiveMessage;
    m_script.push_back(step);
    return *this;
}

SmtpPeer &SmtpPeer::startTls()
{
    Step step;
    step.kind = Step::StartTls;
    m_script.push_back(step);
    return *this;
}

SmtpPeer &SmtpPeer::disconnect()
{
    Step step;
    step.kind = Step::Disconnect;
    m_script.push_back(step);
    return *this;
}

bool SmtpPeer::scriptDone() const
{
    // m_next moves on only after a step completes, so a failed or still waiting step keeps this
    // false. An empty script is done from the beginning.
    return m_next == m_script.size();
}

void SmtpPeer::acceptConnection()
{
    // The TLS settings must be in place before run() below, since the first step may already start
    // the handshake.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(
            QSslCertificate(QByteArray::fromStdString(m_identity.certificate), QSsl::Pem));
    configuration.setPrivateKey(
            QSslKey(QByteArray::fromStdString(m_identity.key), QSsl::Ec, QSsl::Pem));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_socket->setSslConfiguration(configuration);

    connect(m_socket, &QSslSocket::readyRead, this, &SmtpPeer::readLines);
    // The StartTls step is still current here; run() enters it again, finds the socket encrypted
    // and moves on.
    connect(m_socket, &QSslSocket::encrypted, this, [this] {
        m_waiting = false;
        run();
    });
    // Only an error during a pending handshake counts as a failure. A client that closes the
    // connection at another moment leaves failures() unchanged.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_waiting && m_next < m_script.size() && m_script[m_next].kind == Step::StartTls)
            fail(QStringLiteral("TLS handshake failed: ") + m_socket->errorString());
    });
    run();
}

void SmtpPeer::readLines()
{
    m_buffer += m_socket->readAll();
    // An incomplete line stays in the buffer for the next read: "EHLO a\r\nMAIL" yields "EHLO a"
    // and keeps "MAIL".
    for (int end = m_buffer.indexOf("\r\n"); end >= 0; end = m_buffer.indexOf("\r\n")) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        m_lines.push_back({line, m_socket->isEncrypted()});
        m_unread.push_back(line);
    }
    run();
}

void SmtpPeer::run()
{
    // While a timer or handshake is pending, m_waiting blocks the calls from readLines(); the
    // lines queue in m_unread until the script resumes.
    while (!m_stopped && !m_waiting && m_socket && m_next < m_script.size()) {
        if (!runStep(m_script[m_next]))
            return;
        ++m_next;
        // Reset only between steps, so that a send interrupted by a pause continues at its offset.
        m_chunkOffset = 0;
    }
}

bool SmtpPeer::runStep(Step &step)
{
    switch (step.kind) {
    case Step::Send:
        while (m_chunkOffset < step.bytes.size()) {
            // m_pauseDone tells the return from the timer apart from a new chunk. It is cleared
            // before the write, so the next chunk pauses again.
            if (step.delay.count() > 0 && !m_pauseDone) {
                m_waiting = true;
                QTimer::singleShot(step.delay, this, [this] {
                    m_waiting = false;
                    m_pauseDone = true;
                    run();
                });
                return false;
            }
            m_pauseDone = false;
            const int size = step.chunkSize > 0 ? step.chunkSize : step.bytes.size();
            m_socket->write(step.bytes.mid(m_chunkOffset, size));
            m_socket->flush();
            // The offset may pass the end: 10 bytes in chunks of 4 give 4, 8, 12, which ends the
            // loop, and mid() cuts the last chunk to 2 bytes.
            m_chunkOffset += size;
        }
        return true;
    case Step::Expect: {
        // m_waiting stays false here, because nothing but the next readLines() call resumes this
        // step and run() would refuse it otherwise.
        if (m_unread.empty())
            return false;
        const QByteArray line = m_unread.front();
        m_unread.pop_front();
        const bool met = step.exact ? line == step.bytes
                                    : step.pattern.match(QString::fromLatin1(line)).hasMatch();
        if (!met) {
            fail(QStringLiteral("expected \"%1\", received \"%2\"")
                         .arg(QString::fromLatin1(step.bytes), QString::fromLatin1(line)));
            return false;
        }
        return true;
    }
    case Step::ReceiveMessage:
        // m_message keeps the lines taken so far, so a message may arrive over many reads. Lines
        // after the "." stay queued for the next step.
        while (!m_unread.empty()) {
            const QByteArray line = m_unread.front();
            m_unread.pop_front();
            if (line == ".") {
                m_messages.push_back(m_message);
                m_message.clear();
                return true;
            }
            m_message += line + "\r\n";
        }
        return false;
    case Step::StartTls:
        if (m_socket->isEncrypted())
            return true;
        // Set before the handshake starts, because the error handler recognises a handshake
        // failure by this flag.
        m_waiting = true;
        m_socket->startServerEncryption();
        return false;
    case Step::Disconnect:
        // Data already written is still sent before the socket closes; the step does not wait for
        // that.
        m_socket->disconnectFromHost();
        return true;
    }
    return true;
}

void SmtpPeer::fail(const QString &reason)
{
    m_failures.append(reason);
    // Ends the script but leaves the connection open: later lines are still recorded until stop()
    // runs.
    m_stopped = true;
}

void SmtpPeer::stop()
{
    // Set first, so that no signal raised by closing the socket can advance the script. An expired
    // lifetime adds nothing to failures(); it shows only as scriptDone() staying false.
    m_stopped = true;
    m_lifetimeTimer->stop();
    m_server->close();
    if (m_socket)
        m_socket->abort();
}

} // namespace Nolva::Test
