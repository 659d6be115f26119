#pragma once

#include "TestCertificates.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStringList>

#include <chrono>
#include <deque>
#include <vector>

class QTcpServer;
class QTimer;

namespace Nolva::Test {

// One line the peer received, without its "\r\n", and whether the connection was encrypted
// when it arrived.
struct SmtpLine
{
    QByteArray text;
    bool encrypted = false;
};

// A scripted SMTP server on 127.0.0.1 with a port chosen by the system, run on the thread (and
// event loop) that creates it. It serves the first connection only, walking the script step by
// step: a send writes bytes (any number of reply lines, multi-line replies included), at once,
// after a delay or in chunks with pauses between them; an expectation waits for the client's next
// line; startTls() encrypts the connection with the identity given at construction
// (QSslSocket::startServerEncryption) and waits for the handshake; a script that begins with it
// is TLS from the start. The end of the script leaves the connection open and silent.
//
// Plaintext injected after a STARTTLS reply: send("220 go\r\n" + injected) then startTls(); both
// leave in one write, before the handshake.
//
// Every line is recorded with its encryption. A line that does not meet its expectation is
// recorded in failures() and stops the script. The peer closes everything once its lifetime has
// passed, and when destroyed.
class SmtpPeer : public QObject
{
    Q_OBJECT

public:
    explicit SmtpPeer(PemIdentity identity = {},
                      std::chrono::milliseconds lifetime = std::chrono::seconds(20),
                      QObject *parent = nullptr);
    ~SmtpPeer() override;

    // Starts listening; false on failure.
    bool start();
    quint16 port() const;

    SmtpPeer &send(const QByteArray &bytes,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Writes bytes in chunks of chunkSize, waiting pause before each chunk.
    SmtpPeer &sendChunked(const QByteArray &bytes, int chunkSize, std::chrono::milliseconds pause);
    // The next line equals line.
    SmtpPeer &expect(const QByteArray &line);
    // The next line matches pattern as a whole.
    SmtpPeer &expectMatch(const QString &pattern);
    // Takes the lines of a message text up to the line "." (consumed, not kept in the message);
    // the text, dot-stuffing and line ends as received, is added to messages().
    SmtpPeer &receiveMessage();
    SmtpPeer &startTls();
    SmtpPeer &disconnect();

    std::vector<SmtpLine> lines() const { return m_lines; }
    std::vector<QByteArray> messages() const { return m_messages; }
    QStringList failures() const { return m_failures; }
    // Every step of the script has run.
    bool scriptDone() const;
    // A client connection was accepted.
    bool connected() const { return m_socket != nullptr; }

private:
    struct Step
    {
        enum Kind { Send, Expect, ReceiveMessage, StartTls, Disconnect };
        Kind kind = Send;
        QByteArray bytes;
        std::chrono::milliseconds delay{0};
        int chunkSize = 0;
        QRegularExpression pattern;
        bool exact = true;
    };

    void acceptConnection();
    void readLines();
    void run();
    // Runs one step; false when the script must wait for a line, a timer or the handshake.
    bool runStep(Step &step);
    void fail(const QString &reason);
    void stop();

    PemIdentity m_identity;
    std::chrono::milliseconds m_lifetime;
    QTcpServer *m_server = nullptr;
    QPointer<QSslSocket> m_socket;
    QTimer *m_lifetimeTimer = nullptr;
    std::vector<Step> m_script;
    std::size_t m_next = 0;
    bool m_waiting = false; // a timer or the handshake resumes the script
    bool m_stopped = false; // a failure ended the script
    int m_chunkOffset = 0;
    bool m_pauseDone = false; // the pause before the next chunk has passed
    QByteArray m_buffer;
    std::deque<QByteArray> m_unread;
    QByteArray m_message;
    std::vector<SmtpLine> m_lines;
    std::vector<QByteArray> m_messages;
    QStringList m_failures;
};

} // namespace Nolva::Test
