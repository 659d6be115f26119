/*
 * Runs an SMTP session as a state machine driven by socket signals and one timer. socketRead()
 * cuts the input into lines, and handleLine() passes each finished reply to the handler for
 * m_state, which writes the next command and moves the state on. A session goes from greeting
 * through EHLO, optional STARTTLS with a second EHLO, and login to sendNext(), which starts one
 * message at a time from m_queue. Every path that ends a message comes back to sendNext(), with
 * RSET between messages. m_repliesAwaited ties commands to replies and decides whether the timer
 * runs.
 */
#include "MailClient.h"

#include "Log.h"
#include "MailHeader.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSslSocket>
#include <QTimer>
#include <QUuid>

#include <algorithm>

namespace SMTP {

namespace {

const int DefaultTimeoutMs = 30000;
// A reply line longer than this (RFC 5321 allows 512 bytes) is garbage; the buffer holding it is
// not allowed to grow any further.
const int MaxReplyLineBytes = 65536;
// A reply of more lines than this is garbage too: servers answer EHLO in a few dozen lines, and
// an endless reply would otherwise grow the extension list without bound.
const int MaxReplyLines = 1000;

// An empty code matches no digit, so a blank line counts as a refusal wherever a handler asks for
// '2' or '3'.
bool beginsWith(const QByteArray &code, char digit)
{
    return !code.isEmpty() && code.at(0) == digit;
}

// An address text that could end a command line and start another one.
bool breaksCommandLine(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
           text.contains(QChar(0));
}

// Latin-1 maps each byte to one character, so server text in an unknown encoding still converts
// without error.
QString lineText(const QByteArray &line)
{
    return QString::fromLatin1(line);
}

} // namespace

MailClient::MailClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QSslSocket(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(DefaultTimeoutMs);

    connect(m_socket, &QSslSocket::readyRead, this, &MailClient::socketRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &MailClient::socketError);
    connect(m_socket, &QAbstractSocket::connected, this, &MailClient::connected);
    connect(m_socket, &QSslSocket::encrypted, this, &MailClient::encrypted);
    connect(m_socket, &QAbstractSocket::disconnected, this, &MailClient::disconnected);
    connect(m_timer, &QTimer::timeout, this, &MailClient::timeout);
    // Queued, because this connection is made before any outside one: a direct call would run
    // sendNext() ahead of the other receivers of authenticated(). Messages they send() in that
    // signal are only appended, and the later sendNext() picks them up.
    connect(this, &MailClient::authenticated, this, &MailClient::sendNext, Qt::QueuedConnection);
}

MailClient::~MailClient()
{
    // The socket signals a disconnection while it is destroyed; by then nothing here may react.
    disconnect(m_socket, nullptr, this, nullptr);
    // Deleting the child here also takes it off the parent's list, so QObject's destructor does
    // not delete it again.
    delete m_socket;
}

QByteArray MailClient::userName() const
{
    return m_userName;
}

// The login reads the name and password at several steps, so both should be set before connecting.
// If either is empty, authenticate() skips the login.
void MailClient::setUserName(const QByteArray &userName)
{
    m_userName = userName;
}

QByteArray MailClient::password() const
{
    return m_password;
}

void MailClient::setPassword(const QByteArray &password)
{
    m_password = password;
}

MailClient::AuthTypes MailClient::allowedAuthMethods() const
{
    return m_allowedMethods;
}

void MailClient::setAllowedAuthMethods(AuthTypes methods)
{
    m_allowedMethods = methods;
}

bool MailClient::startTlsDisabled() const
{
    return m_startTlsDisabled;
}

void MailClient::setStartTlsDisabled(bool disabled)
{
    m_startTlsDisabled = disabled;
}

int MailClient::timeoutInterval() const
{
    return m_timer->interval();
}

void MailClient::setTimeoutInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

int MailClient::state() const
{
    return m_state;
}

// Counts the message being transmitted too, since it stays at the head until its outcome is known.
int MailClient::queueSize() const
{
    return m_queue.size();
}

// Ids start at 1. In the Ready state a message without recipients or with a malformed address
// fails inside this call, so mailFailed() can reach a directly connected receiver before the id is
// returned. In other states the message waits for the running exchange to end.
int MailClient::send(const MailMessage &message)
{
    const int id = ++m_lastMailId;
    m_queue.append(qMakePair(id, message));
    if (m_state == Ready)
        sendNext();
    return id;
}

void MailClient::connectToHost(const QString &hostName, quint16 port)
{
    connectToHost(hostName, port, false);
}

void MailClient::connectToSecureHost(const QString &hostName, quint16 port)
{
    connectToHost(hostName, port, true);
}

// Drops any current connection and resets the reply bookkeeping, but keeps m_queue: waiting
// messages go out on the new connection, and one cut off before its final reply is still first in
// line.
void MailClient::connectToHost(const QString &hostName, quint16 port, bool useSSL)
{
    m_state = Connecting;
    m_socket->abort();
    m_buffer.clear();
    m_replyLines = 0;
    m_repliesOwed = 0;
    m_repliesAwaited = 1; // the greeting
    m_timer->start();
    if (useSSL)
        m_socket->connectToHostEncrypted(hostName, port, QIODevice::ReadWrite,
                                         QAbstractSocket::AnyIPProtocol);
    else
        m_socket->connectToHost(hostName, port, QIODevice::ReadWrite,
                                QAbstractSocket::AnyIPProtocol);
}

void MailClient::disconnectFromHost()
{
    m_socket->disconnectFromHost();
}

void MailClient::socketRead()
{
    m_buffer += m_socket->readAll();
    // Lines are taken by offset and the buffer is cut once at the end: removing each line from
    // the front would copy the rest of the buffer for every line. A handler that discards the
    // input (STARTTLS, a new connection, a failure) empties the buffer, which ends the loop.
    int offset = 0;
    // With "250-A\r\n250 B\r\n25" in the buffer, lines are taken at offsets 0 and 7, offset ends
    // at 14, and "25" stays for the next read.
    for (int end = m_buffer.indexOf("\r\n", offset); end >= 0;
         end = m_buffer.indexOf("\r\n", offset)) {
        const QByteArray line = m_buffer.mid(offset, end - offset);
        offset = end + 2;
        handleLine(line);
    }
    m_buffer.remove(0, offset);
    // What is left holds no line end, so its size is the length of one unfinished line.
    if (m_buffer.size() > MaxReplyLineBytes)
        abandon(QStringLiteral("Reply line too long"));
}

void MailClient::abandon(const QString &reason)
{
    // The state is settled and the socket aborted before the signals go out, so a receiver may
    // call connectToHost() from them without this method undoing the new attempt.
    m_buffer.clear();
    m_timer->stop();
    m_repliesAwaited = 0;
    m_state = Idle;
    m_socket->abort();
    emit connectionFailed();
    emit connectionFailed(reason);
}

void MailClient::handleLine(const QByteArray &line)
{
    // "250-SIZE 100" gives code "250", continues true and text "SIZE 100". A bare "250" is a last
    // line with empty text, as mid() past the end yields nothing.
    Reply reply;
    reply.line = line;
    reply.code = line.left(3);
    reply.continues = line.size() > 3 && line.at(3) != ' ';
    reply.text = line.mid(4);

    // Counted before continuation lines are filtered out, so skipped lines use up the limit as
    // well. The 1,000th line passes and the 1,001st ends the connection.
    if (++m_replyLines > MaxReplyLines) {
        abandon(QStringLiteral("Reply has too many lines"));
        return;
    }
    if (!reply.continues)
        m_replyLines = 0;

    const bool ehloState =
            m_state == EhloSent || m_state == ReadingExtensions || m_state == HeloSent;
    // Only the EHLO and HELO replies are read line by line; elsewhere the last line of a reply
    // stands for the whole reply.
    if (reply.continues && !(ehloState && reply.code == "250"))
        return;
    // Done before the handler runs: a receiver that reconnects during it sets the count to 1 for
    // the new greeting, which a later decrement would cancel. The test keeps an unrequested reply
    // from pushing the count below zero.
    if (!reply.continues && m_repliesAwaited > 0)
        --m_repliesAwaited;

    switch (m_state) {
    case Connecting:
        handleGreeting(reply);
        break;
    case EhloSent:
    case ReadingExtensions:
    case HeloSent:
        handleEhloReply(reply);
        break;
    case StartTlsSent:
        handleStartTlsReply(reply);
        break;
    case AuthStep1:
    case AuthStep2:
    case AuthSent:
        handleAuthReply(reply);
        break;
    case EnvelopeSent:
    case EnvelopePipelined:
        handleEnvelopeReply(reply);
        break;
    case DataSent:
        handleDataReply(reply);
        break;
    case MessageSent:
        handleMessageReply(reply);
        break;
    case ResetSent:
        handleResetReply(reply);
        break;
    default:
        break;
    }

    // Each reply the client still waits for gets the whole time-out again; a client that waits
    // for none (Ready, Authenticated, refused and left waiting) never times out.
    if (reply.continues)
        return;
    if (m_repliesAwaited > 0 && m_state != Idle)
        m_timer->start();
    else
        m_timer->stop();
}

void MailClient::handleGreeting(const Reply &reply)
{
    m_timer->stop();
    if (!beginsWith(reply.code, '2')) {
        m_state = Idle;
        emit connectionFailed();
        emit connectionFailed(lineText(reply.line));
        m_socket->disconnectFromHost();
        return;
    }
    ehlo();
}

void MailClient::ehlo()
{
    // The client names itself with a fresh random id of 32 hex digits, so nothing about the local
    // host is sent.
    command("ehlo " + QUuid::createUuid().toByteArray(QUuid::Id128) + "\r\n");
    // Extensions announced before a TLS handshake must not be used after it, so each EHLO starts
    // with an empty list.
    m_extensions.clear();
    m_state = EhloSent;
}

void MailClient::handleEhloReply(const Reply &reply)
{
    if (reply.code != "250") {
        if (m_state == HeloSent) {
            // QUIT goes through write(), not command(), so no reply is awaited and the timer is
            // not started for it.
            write("QUIT\r\n");
            m_socket->flush();
            m_socket->disconnectFromHost();
        } else {
            command("helo\r\n");
            m_state = HeloSent;
        }
        return;
    }

    // The first 250 line is the server's greeting and is not stored; the later ones are
    // extensions. "250-AUTH PLAIN LOGIN" is stored as "AUTH" with the value "PLAIN LOGIN", and
    // "250 PIPELINING" as a key with an empty value, which also ends the list.
    if (m_state == ReadingExtensions) {
        const QString text = lineText(reply.text);
        const int space = text.indexOf(QLatin1Char(' '));
        const QString keyword = (space < 0 ? text : text.left(space)).toUpper();
        m_extensions.insert(keyword, space < 0 ? QString() : text.mid(space + 1));
        if (!reply.continues)
            m_state = Negotiated;
    } else {
        m_state = reply.continues ? ReadingExtensions : Negotiated;
    }

    if (m_state == Negotiated)
        negotiated();
}

void MailClient::negotiated()
{
    // On a connection that is already encrypted an offered STARTTLS means nothing.
    if (m_extensions.contains(QStringLiteral("STARTTLS")) && !m_startTlsDisabled &&
        !m_socket->isEncrypted()) {
        logDebug() << "startTLS";
        command("starttls\r\n");
        m_state = StartTlsSent;
        return;
    }
    authenticate();
}

void MailClient::handleStartTlsReply(const Reply &reply)
{
    // A refusal does not end the session: it goes on unencrypted, where authenticate() holds back
    // PLAIN and LOGIN.
    if (reply.code != "220") {
        authenticate();
        return;
    }
    // Whatever came after the "220" came before the handshake and must not pass for a reply on
    // the encrypted connection.
    m_buffer.clear();
    m_socket->readAll();
    // The EHLO written next is queued by the socket and leaves only after the handshake. By the
    // time it is answered the connection is encrypted, so negotiated() does not ask for STARTTLS
    // again.
    m_socket->startClientEncryption();
    ehlo();
}

void MailClient::authenticate()
{
    const QString auth = QStringLiteral("AUTH");
    // Going on without a login still counts as success: authenticated() is emitted and the queue
    // starts. The same holds below when the server and the allowed methods have nothing in common.
    if (!m_extensions.contains(auth) || m_userName.isEmpty() || m_password.isEmpty()) {
        m_state = Authenticated;
        emit authenticated();
        return;
    }

    const QStringList offered =
            m_extensions.value(auth).toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The first entry both offered and allowed wins, so the order matters. An offer of "LOGIN
    // PLAIN" with everything allowed gives PLAIN, whatever the server's own order.
    const QPair<QString, AuthType> preference[] = {{QStringLiteral("CRAM-MD5"), AuthCramMD5},
                                                   {QStringLiteral("PLAIN"), AuthPlain},
                                                   {QStringLiteral("LOGIN"), AuthLogin}};
    int method = 0;
    for (const auto &[name, type] : preference) {
        if (offered.contains(name) && m_allowedMethods.testFlag(type)) {
            method = type;
            break;
        }
    }
    if (method == 0) {
        m_state = Authenticated;
        emit authenticated();
        return;
    }
    // CRAM-MD5 is exempt because it sends a digest keyed with the password, not the password
    // itself.
    if (method != AuthCramMD5 && !m_socket->isEncrypted()) {
        failAuthentication(QStringLiteral("Authentication requires an encrypted connection"));
        return;
    }

    m_authMethod = method;
    m_state = AuthStep1;
    if (method == AuthCramMD5)
        command("auth cram-md5\r\n");
    else if (method == AuthPlain)
        command("auth plain\r\n");
    else
        command("auth login\r\n");
}

void MailClient::handleAuthReply(const Reply &reply)
{
    if (m_state == AuthStep1) {
        if (m_authMethod == AuthPlain) {
            QByteArray credentials;
            // PLAIN joins an empty authorization identity, the name and the password with NUL
            // bytes: "user" and "pass" make 10 bytes, or 16 base64 characters. The NULs are
            // appended as characters, since a C string "\0" would add nothing.
            credentials.append('\0').append(m_userName).append('\0').append(m_password);
            command(credentials.toBase64() + "\r\n");
            m_state = AuthSent;
        } else if (m_authMethod == AuthLogin) {
            // LOGIN takes two exchanges: the name now, and the password in AuthStep2. The verdict
            // is read in AuthSent, as for the other methods.
            command(m_userName.toBase64() + "\r\n");
            m_state = AuthStep2;
        } else {
            const QByteArray challenge = QByteArray::fromBase64(reply.text);
            const QByteArray digest =
                    QMessageAuthenticationCode::hash(challenge, m_password, QCryptographicHash::Md5)
                            .toHex();
            command((m_userName + ' ' + digest).toBase64() + "\r\n");
            m_state = AuthSent;
        }
        return;
    }
    if (m_state == AuthStep2) {
        command(m_password.toBase64() + "\r\n");
        m_state = AuthSent;
        return;
    }
    if (beginsWith(reply.code, '2')) {
        m_state = Authenticated;
        emit authenticated();
        return;
    }
    failAuthentication(lineText(reply.line));
}

void MailClient::failAuthentication(const QString &text)
{
    // Idle makes handleLine() stop the timer and any pending sendNext() do nothing. Messages stay
    // queued for a later connection.
    m_state = Idle;
    emit authenticationFailed();
    emit authenticationFailed(text);
    m_socket->disconnectFromHost();
}

void MailClient::sendNext()
{
    while (m_state != Idle) {
        // A refused message leaves its transaction open at the server: RSET closes it even when
        // nothing else waits, so that a later message does not start inside it.
        const bool transactionOpen =
                m_state == EnvelopeSent || m_state == EnvelopePipelined || m_state == DataSent;
        if (m_queue.isEmpty() && !transactionOpen) {
            m_state = Ready;
            emit finished();
            return;
        }
        // Only Ready may start a message. After login, a sent message or a refused one, RSET goes
        // first, and handleResetReply() sets Ready and calls back here. Two messages waiting at
        // login give RSET, message, RSET, message, then finished().
        if (m_state != Ready) {
            command("rset\r\n");
            m_state = ResetSent;
            return;
        }

        const int id = m_queue.first().first;
        const MailMessage message = m_queue.first().second;
        m_senderAccepted = false;
        m_acceptedRecipients = 0;
        m_replyCount = 0;
        m_pipelinedReplies = 0;
        m_repliesOwed = 0;
        // Bcc addresses are named to the server like the others, because delivery follows these
        // commands and not the message headers.
        m_recipients = message.recipients(MailMessage::To) + message.recipients(MailMessage::Cc) +
                       message.recipients(MailMessage::Bcc);

        int error = NoError;
        QString reason;
        if (m_recipients.isEmpty()) {
            error = NoRecipients;
            reason = QStringLiteral("e-mail has no recipients");
        } else if (breaksCommandLine(message.sender()) ||
                   std::any_of(m_recipients.cbegin(), m_recipients.cend(), breaksCommandLine)) {
            error = SyntaxError;
            reason = QStringLiteral("invalid e-mail address");
        }
        if (error != NoError) {
            // Off the queue before anyone hears of it: a receiver may send() at once.
            m_queue.removeFirst();
            emit mailFailed(id, error);
            emit mailFailed(id, error, reason);
            // A receiver's send() may have run this method again and begun another message. The
            // outer loop must then stop, or it would write into that exchange.
            if (m_state != Ready)
                return;
            continue;
        }

        command("mail from:<" + mailboxAddress(message.sender()) + ">\r\n");
        if (m_extensions.contains(QStringLiteral("PIPELINING"))) {
            // All recipients follow MAIL without waiting, but DATA is held back until every
            // verdict is in. Two recipients mean three replies to collect.
            for (const QString &recipient : qAsConst(m_recipients))
                command("rcpt to:<" + mailboxAddress(recipient) + ">\r\n");
            m_state = EnvelopePipelined;
        } else {
            m_state = EnvelopeSent;
        }
        return;
    }
}

// Without pipelining, m_replyCount is the number of recipients already asked about. For two
// recipients, the MAIL reply sends the first RCPT (count 1), the next reply sends the second
// (count 2), and the third finds the count equal to the list size and sends DATA. A single refused
// recipient fails the message for all of them.
void MailClient::handleEnvelopeReply(const Reply &reply)
{
    if (m_state == EnvelopePipelined) {
        // The message has already failed, so these replies are counted off whatever their code,
        // and the last one lets sendNext() go on.
        if (m_repliesOwed > 0) {
            if (--m_repliesOwed == 0)
                sendNext();
            return;
        }
        ++m_pipelinedReplies;
    }

    if (!beginsWith(reply.code, '2')) {
        failMessage(reply.code.toInt(), lineText(reply.line));
        return;
    }
    if (!m_senderAccepted)
        m_senderAccepted = true;
    else
        ++m_acceptedRecipients;

    if (m_replyCount == m_recipients.size()) {
        if (m_acceptedRecipients > 0) {
            command("data\r\n");
            m_state = DataSent;
        } else {
            failMessage(reply.code.toInt(), lineText(reply.line));
        }
        return;
    }
    if (m_state == EnvelopeSent)
        command("rcpt to:<" + mailboxAddress(m_recipients.at(m_replyCount)) + ">\r\n");
    ++m_replyCount;
}

void MailClient::failMessage(int code, const QString &text)
{
    if (!m_queue.isEmpty()) {
        const int id = m_queue.takeFirst().first;
        emit mailFailed(id, code);
        emit mailFailed(id, code, text);
    }
    // Pipelined commands are answered one reply each even after a refusal; RSET waits for the
    // rest so that no reply is taken for the wrong command.
    if (m_state == EnvelopePipelined) {
        // One MAIL plus the recipients, less the replies already read. With two recipients and
        // MAIL refused, 1 + 2 - 1 = 2 are still to come; if the last RCPT is refused, none are,
        // and RSET goes out at once.
        m_repliesOwed = 1 + m_recipients.size() - m_pipelinedReplies;
        if (m_repliesOwed > 0)
            return;
        m_repliesOwed = 0;
    }
    sendNext();
}

void MailClient::handleDataReply(const Reply &reply)
{
    if (!beginsWith(reply.code, '3')) {
        failMessage(reply.code.toInt(), lineText(reply.line));
        return;
    }
    if (m_queue.isEmpty())
        return;
    // The text and the closing dot get one reply together, so only the dot is sent through
    // command(). The dot ends the message only on a line of its own, which relies on toMimeText()
    // ending with CR LF.
    write(m_queue.first().second.toMimeText());
    command(".\r\n");
    m_state = MessageSent;
}

void MailClient::handleMessageReply(const Reply &reply)
{
    if (!m_queue.isEmpty()) {
        // Taken off the queue before the signals. The state is still MessageSent during them, so a
        // receiver's send() only appends, and the sendNext() below finds the new message. A
        // refusal does not stop the rest of the queue.
        const int id = m_queue.takeFirst().first;
        if (beginsWith(reply.code, '2')) {
            emit mailSent(id);
        } else {
            emit mailFailed(id, reply.code.toInt());
            emit mailFailed(id, reply.code.toInt(), lineText(reply.line));
        }
    }
    sendNext();
}

void MailClient::handleResetReply(const Reply &reply)
{
    if (beginsWith(reply.code, '2')) {
        m_state = Ready;
        sendNext();
        return;
    }
    emit connectionFailed();
    emit connectionFailed(lineText(reply.line));
}

void MailClient::socketError(QAbstractSocket::SocketError err)
{
    m_timer->stop();
    // Tested before the state, because a connection encrypted from the start is still Connecting
    // during its handshake and would otherwise be reported as connectionFailed().
    if (err == QAbstractSocket::SslHandshakeFailedError) {
        emit encryptionFailed();
        emit encryptionFailed(m_socket->errorString());
    } else if (m_state == Connecting) {
        emit connectionFailed();
        emit connectionFailed(m_socket->errorString());
    }
}

void MailClient::timeout()
{
    QString message;
    // The text is chosen before abort(), which puts the socket in the unconnected state.
    switch (m_socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        message = QStringLiteral("Connection timeout error");
        break;
    case QAbstractSocket::ConnectedState:
        message = QStringLiteral("Socket connected, bug doesn't send data");
        break;
    default:
        message = QStringLiteral("Undefined error");
        break;
    }
    m_state = Idle;
    m_repliesAwaited = 0;
    emit connectionTimeout();
    emit connectionTimeout(message);
    m_socket->abort();
}

void MailClient::write(const QByteArray &bytes)
{
    m_socket->write(bytes);
}

// Use this only for a line that gets its own reply, or the count would keep the timer running with
// nothing to wait for. Callers may set m_state afterwards, because the reply arrives later through
// the event loop.
void MailClient::command(const QByteArray &line)
{
    write(line);
    ++m_repliesAwaited;
    m_timer->start();
}

} // namespace SMTP
