#pragma once

#include "MailMessage.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QSslSocket;
class QTimer;

namespace SMTP {

// SMTP submission over one connection, plain, TLS from the start or upgraded by STARTTLS.
// Queued messages are sent one after the other, each reported by the id send() returned; every
// failure is raised twice, first without and then with its text (a server reply line, a socket
// error text or the client's own reason).
//
// Credentials are never sent in clear: PLAIN and LOGIN run only on an encrypted connection, and
// where one of them would be chosen on a plain connection the client gives up with
// authenticationFailed() instead. TLS peers are always verified. Nothing the client logs holds an
// AUTH line or the password.
//
// Replies are read within bounds: a reply line past 64 KiB or a reply of more than 1,000 lines
// ends the connection with connectionFailed(), and every reply the client waits for is given the
// time-out (timeoutInterval()).
//
// The client, its socket and its timer live on the thread that owns it and are driven by its
// event loop.
class MailClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray userName READ userName WRITE setUserName)
    Q_PROPERTY(QByteArray password READ password WRITE setPassword)

public:
    enum Error {
        NoError = 0,
        NoRecipients = 1,
        CommandUnrecognized = 500,
        SyntaxError = 501,
        CommandNotImplemented = 502,
        BadSequence = 503,
        ParameterNotImplemented = 504,
        MailboxUnavailable = 550,
        UserNotLocal = 551,
        MessageTooLarge = 552,
        InvalidMailboxName = 553,
        TransactionFailed = 554
    };
    Q_ENUM(Error)

    enum AuthType { AuthPlain = 1, AuthLogin = 2, AuthCramMD5 = 4 };
    Q_ENUM(AuthType)
    Q_DECLARE_FLAGS(AuthTypes, AuthType)

    // The connection states; state() answers one of them.
    enum State {
        Idle = 0,
        Connecting = 1,
        EhloSent = 2,
        ReadingExtensions = 3,
        Negotiated = 5,
        HeloSent = 6,
        StartTlsSent = 7,
        AuthStep1 = 8,
        AuthStep2 = 9,
        AuthSent = 10,
        Authenticated = 11,
        EnvelopeSent = 12,
        EnvelopePipelined = 13,
        DataSent = 14,
        MessageSent = 15,
        Ready = 16,
        ResetSent = 17
    };

    // Idle, empty queue, every AUTH method allowed, STARTTLS used when offered, a connection
    // time-out of 30 s.
    explicit MailClient(QObject *parent = nullptr);
    ~MailClient() override;

    QByteArray userName() const;
    void setUserName(const QByteArray &userName);
    QByteArray password() const;
    void setPassword(const QByteArray &password);

    AuthTypes allowedAuthMethods() const;
    void setAllowedAuthMethods(AuthTypes methods);
    // When set, an offered STARTTLS is not used.
    bool startTlsDisabled() const;
    void setStartTlsDisabled(bool disabled);

    // How long the client waits for the server's greeting, from the start of a connection
    // attempt, and for each later reply, from the command it answers (or from the reply before
    // it, for commands sent together), before it gives up with connectionTimeout(). Set while
    // the client waits, it starts the count anew.
    int timeoutInterval() const;
    void setTimeoutInterval(int milliseconds);

    int state() const;
    int queueSize() const;

    // Queues the message and returns its id; sends it at once when the client is Ready.
    int send(const MailMessage &message);

    void connectToHost(const QString &hostName, quint16 port = 25);
    void connectToSecureHost(const QString &hostName, quint16 port = 465);
    void connectToHost(const QString &hostName, quint16 port, bool useSSL);
    void disconnectFromHost();

signals:
    void connected();
    void connectionFailed();
    void connectionFailed(const QString &msg);
    void connectionTimeout();
    void connectionTimeout(const QString &msg);
    void encrypted();
    void encryptionFailed();
    void encryptionFailed(const QString &msg);
    void authenticated();
    void authenticationFailed();
    void authenticationFailed(const QString &msg);
    // Declared for users of the class; the client reports refusals through mailFailed.
    void senderRejected(int mailID, const QString &address);
    void senderRejected(int mailID, const QString &address, const QString &msg);
    void recipientRejected(int mailID, const QString &address);
    void recipientRejected(int mailID, const QString &address, const QString &msg);
    void mailFailed(int mailID, int errorCode);
    void mailFailed(int mailID, int errorCode, const QString &msg);
    void mailSent(int mailID);
    void finished();
    void disconnected();

private slots:
    void socketRead();
    void socketError(QAbstractSocket::SocketError err);
    void ehlo();
    void sendNext();
    void timeout();

private:
    // One reply line: its code, whether more lines of the same reply follow, its text.
    struct Reply
    {
        QByteArray line;
        QByteArray code;
        bool continues = false;
        QByteArray text;
    };

    void handleLine(const QByteArray &line);
    void handleGreeting(const Reply &reply);
    void handleEhloReply(const Reply &reply);
    void negotiated();
    void handleStartTlsReply(const Reply &reply);
    void authenticate();
    void handleAuthReply(const Reply &reply);
    void handleEnvelopeReply(const Reply &reply);
    void handleDataReply(const Reply &reply);
    void handleMessageReply(const Reply &reply);
    void handleResetReply(const Reply &reply);
    void failMessage(int code, const QString &text);
    void failAuthentication(const QString &text);
    // Drops the connection on a reply that is garbage: Idle, connectionFailed with the reason.
    void abandon(const QString &reason);
    void write(const QByteArray &bytes);
    // Writes a command line that the server answers with one reply.
    void command(const QByteArray &line);

    QSslSocket *m_socket = nullptr;
    QTimer *m_timer = nullptr;
    int m_state = Idle;
    int m_authMethod = 0;
    AuthTypes m_allowedMethods = AuthTypes(AuthPlain | AuthLogin | AuthCramMD5);
    bool m_startTlsDisabled = false;
    QByteArray m_buffer;
    // Lines of the reply being read, the last one included.
    int m_replyLines = 0;
    // Replies owed for the commands written; the time-out runs while there are any.
    int m_repliesAwaited = 0;
    QByteArray m_userName;
    QByteArray m_password;
    QMap<QString, QString> m_extensions;
    QList<QPair<int, MailMessage>> m_queue;
    QStringList m_recipients;
    int m_lastMailId = 0;
    int m_replyCount = 0;
    int m_acceptedRecipients = 0;
    bool m_senderAccepted = false;
    // Envelope replies still owed by the server after a pipelined message failed; RSET goes out
    // once they have all arrived.
    int m_repliesOwed = 0;
    int m_pipelinedReplies = 0;
};

} // namespace SMTP

Q_DECLARE_OPERATORS_FOR_FLAGS(SMTP::MailClient::AuthTypes)
