/*
 * Runs the mail client against a scripted SMTP peer on localhost and checks both ends of the
 * dialogue. A test gives the peer its script of expected lines and replies, queues messages,
 * connects the client and then turns the event loop until a signal or a state shows up. Events
 * keeps the client's signals in order, so an expected list fixes their order as well as their
 * number. Tests of failures also spin a little longer, to catch a signal too many. The TLS cases
 * rely on the suite's set-up, which makes the application trust the test certificates' issuer.
 */
#include "MailClient.h"
#include "LogCapture.h"
#include "MailMessage.h"
#include "MailTestSupport.h"
#include "SmtpPeer.h"
#include "TestCertificates.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

using namespace std::chrono_literals;
using MailTest::certificates;
using MailTest::spin;
using MailTest::startApplicationTrustingTestCa;
using MailTest::waitUntil;
using Nolva::Test::PemIdentity;
using Nolva::Test::SmtpLine;
using Nolva::Test::SmtpPeer;
using Nolva::Test::TestCertificates;
using SMTP::MailClient;

namespace {

// The argument differs from one EHLO to the next, so scripts can only match its form: 32
// lower-case hexadecimal digits.
const QString EhloPattern = QStringLiteral("ehlo [0-9a-f]{32}");

// What the client raised, in order; the relayed socket notifications apart.
struct Events
{
    // The connected lambdas hold `this`, so the object has to stay where it was made, and it hears
    // only what is raised after this point.
    explicit Events(MailClient &client)
    {
        // The inner lambda copies `name`, because the parameter is gone by the time the signal
        // arrives.
        auto plain = [this](const char *name) { return [this, name] { list << name; }; };
        // Puts the text behind the name, as in "connectionFailed: 554 no service", so the two
        // forms of one signal can be told apart in the list.
        auto text = [this](const char *name) {
            return [this, name](const QString &msg) {
                list << QString::fromLatin1(name) + ": " + msg;
            };
        };
        // The failure signals exist without and with a text. Both are recorded, so one failure
        // leaves two entries, the bare name first.
        QObject::connect(&client, QOverload<>::of(&MailClient::connectionFailed),
                         plain("connectionFailed"));
        QObject::connect(&client, QOverload<const QString &>::of(&MailClient::connectionFailed),
                         text("connectionFailed"));
        QObject::connect(&client, QOverload<>::of(&MailClient::connectionTimeout),
                         plain("connectionTimeout"));
        QObject::connect(&client, QOverload<const QString &>::of(&MailClient::connectionTimeout),
                         text("connectionTimeout"));
        QObject::connect(&client, QOverload<>::of(&MailClient::encryptionFailed),
                         plain("encryptionFailed"));
        QObject::connect(&client, QOverload<const QString &>::of(&MailClient::encryptionFailed),
                         text("encryptionFailed"));
        QObject::connect(&client, QOverload<>::of(&MailClient::authenticationFailed),
                         plain("authenticationFailed"));
        QObject::connect(&client, QOverload<const QString &>::of(&MailClient::authenticationFailed),
                         text("authenticationFailed"));
        QObject::connect(&client, &MailClient::authenticated, plain("authenticated"));
        QObject::connect(&client, &MailClient::finished, plain("finished"));
        QObject::connect(&client, &MailClient::mailSent,
                         [this](int id) { list << QStringLiteral("mailSent %1").arg(id); });
        QObject::connect(&client, QOverload<int, int>::of(&MailClient::mailFailed),
                         [this](int id, int code) {
                             list << QStringLiteral("mailFailed %1 %2").arg(id).arg(code);
                         });
        QObject::connect(
                &client, QOverload<int, int, const QString &>::of(&MailClient::mailFailed),
                [this](int id, int code, const QString &msg) {
                    list << QStringLiteral("mailFailed %1 %2: %3").arg(id).arg(code).arg(msg);
                });
        // Kept out of `list`, or every expected list would have to say where the socket's own
        // notifications fall.
        QObject::connect(&client, &MailClient::connected, [this] { relayed << "connected"; });
        QObject::connect(&client, &MailClient::encrypted, [this] { relayed << "encrypted"; });
        QObject::connect(&client, &MailClient::disconnected, [this] { relayed << "disconnected"; });
    }

    bool wait(const QString &event, int timeoutMs = 10000) const
    {
        // Compares whole entries, so "connectionFailed" does not match "connectionFailed: 421
        // busy". An event recorded before the call counts too.
        return waitUntil([&] { return list.contains(event); }, timeoutMs);
    }

    QStringList list;
    QStringList relayed;
};

MailMessage message(const QString &sender, const QStringList &to, const QStringList &cc = {},
                    const QStringList &bcc = {})
{
    MailMessage mail;
    mail.setSender(sender);
    mail.setRecipients(MailMessage::To, to);
    mail.setRecipients(MailMessage::Cc, cc);
    mail.setRecipients(MailMessage::Bcc, bcc);
    mail.setSubject(QStringLiteral("Array degraded"));
    // The second line starts with a dot, the character that ends a message in SMTP when it stands
    // alone, so every message sent tries that case.
    mail.setBody(QStringLiteral("Disk 2 left array 1.\n.hidden line\n"));
    return mail;
}

// "250-peer.test" followed by one line per extension, the last one final.
QByteArray ehloReply(const QList<QByteArray> &extensions)
{
    // Without extensions the name line is itself the last one, which a space after the code marks
    // instead of a hyphen.
    if (extensions.isEmpty())
        return "250 peer.test\r\n";
    QByteArray reply = "250-peer.test\r\n";
    // For STARTTLS and AUTH LOGIN this gives "250-STARTTLS" and then "250 AUTH LOGIN"; only the
    // last line may carry the space, or the client would take the reply as complete too early.
    for (int i = 0; i < extensions.size(); ++i)
        reply += (i + 1 < extensions.size() ? "250-" : "250 ") + extensions.at(i) + "\r\n";
    return reply;
}

// Accounts for the first line the peer receives, so in a test that starts with it the first
// command after EHLO is lines()[1].
void greet(SmtpPeer &peer, const QList<QByteArray> &extensions)
{
    peer.send("220 peer.test ESMTP\r\n").expectMatch(EhloPattern).send(ehloReply(extensions));
}

// One message accepted command by command, after the RSET that precedes it.
void acceptMessage(SmtpPeer &peer, const QByteArray &sender, const QList<QByteArray> &recipients)
{
    // The recipients have to be given in the order the client names them: To, then Cc, then Bcc.
    peer.expect("rset").send("250 ok\r\n");
    peer.expect("mail from:<" + sender + ">").send("250 ok\r\n");
    for (const QByteArray &recipient : recipients)
        peer.expect("rcpt to:<" + recipient + ">").send("250 ok\r\n");
    // The 354 reply invites the text, and the 250 after it is what the client reports as mailSent.
    peer.expect("data").send("354 go on\r\n").receiveMessage().send("250 queued\r\n");
}

// The dialogue as the peer saw it, for failure messages.
std::string transcript(const SmtpPeer &peer)
{
    // Lines that came through TLS are marked, and the peer's unmet expectations follow at the end.
    std::string out;
    for (const SmtpLine &line : peer.lines())
        out += (line.encrypted ? "[tls] " : "") + line.text.toStdString() + "\n";
    return out + peer.failures().join(QStringLiteral("\n")).toStdString();
}

// The comparison heeds case, so a prefix must be spelled as the client sends it, "auth" and not
// "AUTH"; otherwise a check that nothing was sent would pass for the wrong reason.
bool anyLineStartsWith(const SmtpPeer &peer, const QByteArray &prefix)
{
    for (const SmtpLine &line : peer.lines()) {
        if (line.text.startsWith(prefix))
            return true;
    }
    return false;
}

// Waits for finished(), then expects exactly these events and a peer that met every expectation.
void expectFinished(const SmtpPeer &peer, const Events &events, const QStringList &expected)
{
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(events.wait("finished"))
            << events.list.join(" | ").toStdString() << transcript(peer);
    // Compares the whole list, so an extra signal or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(events.list, expected);
    EXPECT_TRUE(peer.failures().isEmpty()) << transcript(peer);
}

// Both are needed for an AUTH command: with a name alone the client goes on without logging in.
// Call it before connecting.
void logIn(MailClient &client, const QByteArray &password)
{
    client.setUserName("tim");
    client.setPassword(password);
}

class MailClientSmtp : public ::testing::Test
{
protected:
    // Once for the whole suite, since a process can have only one Qt application object and the
    // sockets and timers need it.
    static void SetUpTestSuite() { startApplicationTrustingTestCa(); }
    void TearDown() override
    {
        // Outside a running event loop deleteLater() stays pending; delivering it here keeps
        // objects of one test from living on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(MailClientSmtp, NewClientIsIdleWithEveryMethodAndStartTls)
{
    MailClient client;
    EXPECT_EQ(client.state(), MailClient::Idle);
    EXPECT_EQ(client.queueSize(), 0);
    EXPECT_EQ(client.allowedAuthMethods(),
              MailClient::AuthTypes(MailClient::AuthPlain | MailClient::AuthLogin |
                                    MailClient::AuthCramMD5));
    EXPECT_FALSE(client.startTlsDisabled());
    // In milliseconds. It is longer than the 10 seconds that Events::wait() allows by default,
    // which is why the time-out tests shorten it.
    EXPECT_EQ(client.timeoutInterval(), 30000);
}

TEST_F(MailClientSmtp, PlainDialogueSendsEveryQueuedMessageWithRsetBetween)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    // A greeting in chunks and a late multi-line EHLO reply are read as whole lines.
    peer.sendChunked("220 peer.test ESMTP ready\r\n", 4, 5ms).expectMatch(EhloPattern);
    peer.send("250-peer.test greets you\r\n250-SIZE 10000\r\n250 8BITMIME\r\n", 30ms);
    acceptMessage(peer, "alice@example.com",
                  {"bob@example.com", "carol@example.com", "dave@example.com"});
    acceptMessage(peer, "alice@example.com", {"erin@example.com"});

    MailClient client;
    Events events(client);
    const MailMessage first = message(QStringLiteral("Alice <alice@example.com>"),
                                      {QStringLiteral("bob@example.com")},
                                      {QStringLiteral("\"Carol <boss>\" <carol@example.com>")},
                                      {QStringLiteral("Dave (at <home>) <dave@example.com>")});
    const MailMessage second =
            message(QStringLiteral("alice@example.com"), {QStringLiteral("erin@example.com")});
    // Not connected yet, so send() only queues. It returns the number that mailSent and mailFailed
    // carry later, counted from 1.
    EXPECT_EQ(client.send(first), 1);
    EXPECT_EQ(client.send(second), 2);
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events,
                   QStringList({"authenticated", "mailSent 1", "mailSent 2", "finished"}));
    EXPECT_TRUE(peer.scriptDone());
    ASSERT_EQ(peer.messages().size(), 2u);
    // The peer's copy equals the text the message makes of itself, so the line with the leading
    // dot arrived intact.
    EXPECT_EQ(peer.messages()[0], first.toMimeText());
    EXPECT_EQ(peer.messages()[1], second.toMimeText());
    for (const SmtpLine &line : peer.lines())
        EXPECT_FALSE(line.encrypted) << line.text.toStdString();
    // After finished() the connection stays open and the client can take more messages, which the
    // last part uses.
    EXPECT_EQ(client.state(), MailClient::Ready);
    EXPECT_EQ(client.queueSize(), 0);
    EXPECT_TRUE(events.relayed.contains("connected"));

    // Ready and idle: a new message goes out at once, without RSET.
    peer.expect("mail from:<alice@example.com>");
    client.send(second);
    // The peer leaves this command unanswered; the test ends as soon as it has arrived.
    ASSERT_TRUE(waitUntil([&] { return peer.scriptDone(); }));
    EXPECT_TRUE(peer.failures().isEmpty()) << peer.failures().join(" | ").toStdString();
}

TEST_F(MailClientSmtp, ImplicitTlsEncryptsTheWholeDialogue)
{
    SmtpPeer peer(certificates().trusted());
    ASSERT_TRUE(peer.start());
    // First in the script, so the handshake comes before the greeting and not a single line goes
    // in the clear.
    peer.startTls();
    // STARTTLS offered on a connection that is already encrypted is not taken up.
    greet(peer, {"STARTTLS", "AUTH LOGIN PLAIN"});
    // LOGIN stands first in the offer, yet PLAIN is used: the client's own order of preference
    // decides, not the server's.
    peer.expect("auth plain").send("334 \r\n");
    // PLAIN sends an empty identity, the name and the password with a zero byte before each of the
    // last two: 1 + 3 + 1 + 6 = 11 bytes. The length is given because the array would otherwise
    // end at its first zero byte.
    peer.expect(QByteArray("\0tim\0secret", 11).toBase64()).send("235 welcome\r\n");
    acceptMessage(peer, "alice@example.com", {"bob@example.com"});

    MailClient client;
    Events events(client);
    logIn(client, "secret");
    client.send(message(QStringLiteral("alice@example.com"), {QStringLiteral("bob@example.com")}));
    client.connectToSecureHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events, QStringList({"authenticated", "mailSent 1", "finished"}));
    EXPECT_TRUE(events.relayed.contains("encrypted"));
    // Without any line the loop below would pass with nothing checked.
    ASSERT_FALSE(peer.lines().empty());
    for (const SmtpLine &line : peer.lines())
        EXPECT_TRUE(line.encrypted) << line.text.toStdString();
}

TEST_F(MailClientSmtp, StartTlsUpgradesThenSaysEhloAgainWithAFreshArgument)
{
    SmtpPeer peer(certificates().trusted());
    ASSERT_TRUE(peer.start());
    greet(peer, {"STARTTLS", "AUTH LOGIN"});
    // The 220 reply has to leave in the clear before the peer switches to TLS, hence the order of
    // the two calls.
    peer.expect("starttls").send("220 go ahead\r\n").startTls();
    // The second reply replaces the first: it no longer offers STARTTLS, and the login has to go
    // by what it lists.
    peer.expectMatch(EhloPattern).send(ehloReply({"AUTH LOGIN"}));
    // LOGIN asks twice; the name and the password each go out alone in base64, after a 334 reply
    // of their own.
    peer.expect("auth login").send("334 VXNlcm5hbWU6\r\n");
    peer.expect(QByteArray("tim").toBase64()).send("334 UGFzc3dvcmQ6\r\n");
    peer.expect(QByteArray("secret").toBase64()).send("235 welcome\r\n");
    acceptMessage(peer, "alice@example.com", {"bob@example.com"});

    MailClient client;
    Events events(client);
    logIn(client, "secret");
    client.send(message(QStringLiteral("alice@example.com"), {QStringLiteral("bob@example.com")}));
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events, QStringList({"authenticated", "mailSent 1", "finished"}));
    const std::vector<SmtpLine> lines = peer.lines();
    // The indices below need three lines: EHLO and STARTTLS in the clear, then the second EHLO,
    // which is the first encrypted one.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_FALSE(lines[0].encrypted);
    EXPECT_FALSE(lines[1].encrypted);
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].encrypted) << lines[i].text.toStdString();
    EXPECT_NE(lines[0].text, lines[2].text); // a new EHLO argument for every EHLO
}

TEST_F(MailClientSmtp, AuthenticationPrefersCramMd5ThenPlainThenLogin)
{
    // Each row crosses what the client may use with what the server offers. In the second CRAM-MD5
    // is offered but not allowed, so PLAIN is next. The third spells the methods in lower case,
    // which must still match. The last has nothing in common, shown by an empty command.
    const struct
    {
        MailClient::AuthTypes allowed;
        QByteArray offered;
        QByteArray command;
    } cases[] = {
            {MailClient::AuthPlain | MailClient::AuthLogin | MailClient::AuthCramMD5,
             "AUTH LOGIN PLAIN CRAM-MD5", "auth cram-md5"},
            {MailClient::AuthPlain | MailClient::AuthLogin, "AUTH LOGIN PLAIN CRAM-MD5",
             "auth plain"},
            {MailClient::AuthLogin, "AUTH login plain cram-md5", "auth login"},
            {MailClient::AuthCramMD5, "AUTH LOGIN PLAIN", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        SmtpPeer peer(certificates().trusted());
        ASSERT_TRUE(peer.start());
        // Encrypted from the start, because the client refuses PLAIN and LOGIN on an open
        // connection.
        peer.startTls();
        greet(peer, {c.offered});
        MailClient client;
        Events events(client);
        client.setAllowedAuthMethods(c.allowed);
        client.setUserName("tim");
        client.setPassword("secret");
        client.connectToSecureHost(QStringLiteral("localhost"), peer.port());

        if (c.command.isEmpty()) {
            // Nothing offered that may be used: on without authenticating.
            ASSERT_TRUE(events.wait("finished"));
            EXPECT_FALSE(anyLineStartsWith(peer, "auth"));
        } else {
            // The script ends with the EHLO reply, so the AUTH command is the second line and
            // stays unanswered; the dialogue need not go further to show the choice.
            ASSERT_TRUE(waitUntil([&] { return peer.lines().size() == 2; }));
            EXPECT_EQ(peer.lines()[1].text, c.command);
        }
    }
}

TEST_F(MailClientSmtp, CramMd5AnswersTheChallengeWithoutThePassword)
{
    // No certificate, so the whole dialogue is in the clear. CRAM-MD5 may still be used there,
    // since the password itself is not sent.
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {"AUTH PLAIN CRAM-MD5"});
    peer.expect("auth cram-md5")
            .send("334 PDE4OTYuNjk3MTcwOTUyQHBvc3RvZmZpY2UucmVzdG9uLm1jaS5uZXQ+\r\n");
    // The answer is made of the name and an MD5 digest of the challenge keyed with the password.
    // All three are fixed here, so the line is fixed as well.
    peer.expect("dGltIGI5MTNhNjAyYzdlZGE3YTQ5NWI0ZTZlNzMzNGQzODkw").send("235 ok\r\n");

    MailClient client;
    Events events(client);
    client.setUserName("tim");
    client.setPassword("tanstaaftanstaaf");
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events, QStringList({"authenticated", "finished"}));
}

TEST_F(MailClientSmtp, EmptyPasswordSkipsAuthentication)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {"AUTH PLAIN LOGIN CRAM-MD5"});

    MailClient client;
    Events events(client);
    client.setUserName("tim");
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    ASSERT_TRUE(events.wait("finished"));
    // "authenticated" comes even though no login took place: it marks the end of that step, not
    // that a password was accepted.
    EXPECT_EQ(events.list, QStringList({"authenticated", "finished"}));
    EXPECT_FALSE(anyLineStartsWith(peer, "auth"));
}

TEST_F(MailClientSmtp, PipeliningWritesTheWholeEnvelopeBeforeAnyReply)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {"PIPELINING"});
    // RSET is answered by itself; the batch starts with the sender.
    peer.expect("rset").send("250 ok\r\n");
    // The peer answers only once it holds all three commands.
    peer.expect("mail from:<alice@example.com>")
            .expect("rcpt to:<bob@example.com>")
            .expect("rcpt to:<carol@example.com>")
            .send("250 ok\r\n250 ok\r\n250 ok\r\n");
    peer.expect("data").send("354 go on\r\n").receiveMessage().send("250 queued\r\n");

    MailClient client;
    Events events(client);
    client.send(message(QStringLiteral("alice@example.com"), {QStringLiteral("bob@example.com")},
                        {QStringLiteral("carol@example.com")}));
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events, QStringList({"authenticated", "mailSent 1", "finished"}));
}

// A message that cannot be sent fails inside the client and leaves the connection usable. Having
// no recipients gives code 1 and a bad address 501; the server has no part in either.
TEST_F(MailClientSmtp, MessagesWithoutRecipientsOrWithLineBreaksInAddressesFailBeforeAnyCommand)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {});
    // The script knows only the fifth message, so a command for any of the first four would count
    // as a failure of the peer.
    acceptMessage(peer, "alice@example.com", {"bob@example.com"});

    MailClient client;
    Events events(client);
    const QString good = QStringLiteral("bob@example.com");
    client.send(message(QStringLiteral("alice@example.com"), {}));
    // Sent as it stands, the line break would end the MAIL command and turn the rest into a
    // command of its own. The next message tries a lone line feed in a recipient.
    client.send(message(QStringLiteral("alice@example.com>\r\nrcpt to:<evil@example.com"), {good}));
    client.send(message(QStringLiteral("alice@example.com"),
                        {good, QStringLiteral("x@example.com>\nrcpt to:<evil@example.com")}));
    // A zero character makes an address invalid too, and a Cc entry is checked like a To entry.
    client.send(message(QStringLiteral("alice@example.com"), {good},
                        {QStringLiteral("evil@example.com") + QChar(0) + QStringLiteral("x")}));
    client.send(message(QStringLiteral("alice@example.com"), {good}));
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    // Failed messages use up their numbers, so the one that gets through is reported as 5.
    expectFinished(
            peer, events,
            QStringList({"authenticated", "mailFailed 1 1",
                         "mailFailed 1 1: e-mail has no recipients", "mailFailed 2 501",
                         "mailFailed 2 501: invalid e-mail address", "mailFailed 3 501",
                         "mailFailed 3 501: invalid e-mail address", "mailFailed 4 501",
                         "mailFailed 4 501: invalid e-mail address", "mailSent 5", "finished"}));
    EXPECT_FALSE(anyLineStartsWith(peer, "rcpt to:<evil"));
}

TEST_F(MailClientSmtp, RefusedRecipientFailsItsMessageOnceThenRsetAndTheNext)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {});
    peer.expect("rset").send("250 ok\r\n");
    peer.expect("mail from:<alice@example.com>").send("250 ok\r\n");
    peer.expect("rcpt to:<bob@example.com>").send("250 ok\r\n");
    // A multi-line refusal is one reply.
    peer.expect("rcpt to:<nobody@example.com>")
            .send("550-5.1.1 no such user\r\n550 5.1.1 try another address\r\n");
    // Starts with the RSET that clears the half-made envelope of the refused message, for which no
    // DATA was sent.
    acceptMessage(peer, "alice@example.com", {"bob@example.com"});

    MailClient client;
    Events events(client);
    client.send(message(QStringLiteral("alice@example.com"),
                        {QStringLiteral("bob@example.com"), QStringLiteral("nobody@example.com")}));
    client.send(message(QStringLiteral("alice@example.com"), {QStringLiteral("bob@example.com")}));
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    // The text reported is the last line of the refusal, code included, and the recipient accepted
    // earlier does not lead to a partial delivery.
    expectFinished(peer, events,
                   QStringList({"authenticated", "mailFailed 1 550",
                                "mailFailed 1 550: 550 5.1.1 try another address", "mailSent 2",
                                "finished"}));
    EXPECT_EQ(peer.messages().size(), 1u);
}

TEST_F(MailClientSmtp, PipelinedRefusalWaitsForTheOwedRepliesBeforeRset)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {"PIPELINING"});
    peer.expect("rset").send("250 ok\r\n");
    // The three replies answer the sender, a and b, so b is the one refused while the reply for c
    // is still owed. Were that late 250 taken for the answer to RSET, each later reply would be
    // matched to the wrong command.
    peer.expect("mail from:<alice@example.com>")
            .expect("rcpt to:<a@example.com>")
            .expect("rcpt to:<b@example.com>")
            .expect("rcpt to:<c@example.com>")
            .send("250 ok\r\n250 ok\r\n550 no such user\r\n");
    // The last reply comes late; nothing may be sent before it.
    peer.send("250 ok\r\n", 50ms);
    peer.expect("rset").send("250 ok\r\n");
    peer.expect("mail from:<alice@example.com>")
            .expect("rcpt to:<d@example.com>")
            .send("250 ok\r\n250 ok\r\n");
    // Shows that replies and commands are in step again: the second message goes through as usual.
    peer.expect("data").send("354 go on\r\n").receiveMessage().send("250 queued\r\n");

    MailClient client;
    Events events(client);
    client.send(message(QStringLiteral("alice@example.com"),
                        {QStringLiteral("a@example.com"), QStringLiteral("b@example.com"),
                         QStringLiteral("c@example.com")}));
    client.send(message(QStringLiteral("alice@example.com"), {QStringLiteral("d@example.com")}));
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events,
                   QStringList({"authenticated", "mailFailed 1 550",
                                "mailFailed 1 550: 550 no such user", "mailSent 2", "finished"}));
    EXPECT_EQ(peer.messages().size(), 1u);
}

// PLAIN and LOGIN would reveal the password, so without encryption the client has to give up the
// login, whatever the reason TLS is not in use.
TEST_F(MailClientSmtp, PasswordNeverCrossesAnUnencryptedConnection)
{
    const struct
    {
        const char *name;
        QList<QByteArray> extensions;
        // The first flag is the server's answer to STARTTLS, the second the client's own setting.
        // With the latter no such command is expected, although the server offers it.
        bool startTlsRefused;
        bool startTlsDisabled;
    } cases[] = {
            {"no STARTTLS offered", {"AUTH PLAIN LOGIN"}, false, false},
            {"STARTTLS refused", {"STARTTLS", "AUTH LOGIN"}, true, false},
            {"STARTTLS disabled", {"STARTTLS", "AUTH PLAIN"}, false, true},
    };
    const QByteArray password = "s3cret-pa55";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the client, so that it catches whatever the client logs in its whole life.
        LogCapture log;
        SmtpPeer peer(certificates().trusted());
        ASSERT_TRUE(peer.start());
        greet(peer, c.extensions);
        if (c.startTlsRefused)
            peer.expect("starttls").send("454 TLS not available\r\n");

        MailClient client;
        Events events(client);
        client.setUserName("tim");
        client.setPassword(password);
        client.setStartTlsDisabled(c.startTlsDisabled);
        client.connectToHost(QStringLiteral("localhost"), peer.port());

        ASSERT_TRUE(events.wait("authenticationFailed: Authentication requires an encrypted "
                                "connection"))
                << events.list.join(" | ").toStdString() << transcript(peer);
        EXPECT_EQ(events.list.first(), QStringLiteral("authenticationFailed"));
        EXPECT_EQ(client.state(), MailClient::Idle);
        ASSERT_TRUE(waitUntil([&] { return events.relayed.contains("disconnected"); }));
        // Gives a late line or signal the chance to arrive; the checks below are for things that
        // must not have happened.
        spin(20);
        EXPECT_TRUE(peer.failures().isEmpty()) << peer.failures().join(" | ").toStdString();
        EXPECT_FALSE(anyLineStartsWith(peer, "auth"));
        for (const SmtpLine &line : peer.lines()) {
            EXPECT_FALSE(line.text.contains(password));
            // LOGIN would send the password as this very text. PLAIN encodes it together with the
            // name, which the check for any "auth" line covers.
            EXPECT_FALSE(line.text.contains(password.toBase64()));
        }
        for (const LogCapture::Record &record : log.records())
            EXPECT_EQ(record.text.find(password.toStdString()), std::string::npos) << record;
    }
}

TEST_F(MailClientSmtp, BytesInjectedBeforeTheHandshakeAreNotTakenForTheEhloReply)
{
    SmtpPeer peer(certificates().trusted());
    ASSERT_TRUE(peer.start());
    greet(peer, {"STARTTLS"});
    // Both lines go out before the handshake, so the second may already be in the client's buffer
    // when TLS starts. Taken for the EHLO reply, it would list no extensions and the client would
    // skip the login that the script expects.
    peer.expect("starttls").send("220 go ahead\r\n250 injected\r\n").startTls();
    peer.expectMatch(EhloPattern).send(ehloReply({"AUTH PLAIN"}));
    peer.expect("auth plain").send("334 \r\n");
    peer.expect(QByteArray("\0tim\0secret", 11).toBase64()).send("235 welcome\r\n");

    MailClient client;
    Events events(client);
    logIn(client, "secret");
    client.connectToHost(QStringLiteral("localhost"), peer.port());

    expectFinished(peer, events, QStringList({"authenticated", "finished"}));
    EXPECT_TRUE(peer.scriptDone());
}

// A certificate from an unknown issuer and one for another host name must both stop the client
// before it says anything through the encrypted connection.
TEST_F(MailClientSmtp, UnverifiedServerCertificateFailsEncryption)
{
    const struct
    {
        const char *name;
        PemIdentity identity;
        bool startTls;
    } cases[] = {
            {"untrusted, TLS at once", certificates().untrusted(), false},
            {"wrong name, TLS at once", certificates().wrongName(), false},
            {"untrusted, STARTTLS", certificates().untrusted(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer(c.identity);
        ASSERT_TRUE(peer.start());
        // With STARTTLS the greeting comes first and the handshake after it; otherwise the
        // handshake opens the script and the greeting would follow inside it.
        if (c.startTls) {
            greet(peer, {"STARTTLS", "AUTH PLAIN"});
            peer.expect("starttls").send("220 go ahead\r\n");
        }
        peer.startTls();
        if (!c.startTls)
            greet(peer, {"AUTH PLAIN"});

        MailClient client;
        Events events(client);
        client.setUserName("tim");
        client.setPassword("secret");
        if (c.startTls)
            client.connectToHost(QStringLiteral("localhost"), peer.port());
        else
            client.connectToSecureHost(QStringLiteral("localhost"), peer.port());

        ASSERT_TRUE(events.wait("encryptionFailed"))
                << events.list.join(" | ").toStdString() << transcript(peer);
        spin(20);
        // One failure, two entries: the signal without and with its text. It is an ASSERT because
        // list[1] is read next.
        ASSERT_EQ(events.list.size(), 2)
                << events.list.join(" | ").toStdString() << transcript(peer);
        EXPECT_TRUE(events.list[1].startsWith("encryptionFailed: "));
        // The wording belongs to the TLS library, so the test asks only that there is some.
        EXPECT_GT(events.list[1].size(), QStringLiteral("encryptionFailed: ").size());
        // Lines from before the handshake are allowed, such as EHLO and STARTTLS; one marked as
        // encrypted would mean that the client had accepted the certificate.
        for (const SmtpLine &line : peer.lines())
            EXPECT_FALSE(line.encrypted) << line.text.toStdString();
        EXPECT_FALSE(anyLineStartsWith(peer, "auth"));
    }
}

TEST_F(MailClientSmtp, SilentServerTimesOutOnTheConfiguredInterval)
{
    // A peer without a script accepts the connection and says nothing.
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());

    MailClient client;
    Events events(client);
    client.connectToHost(QStringLiteral("localhost"), peer.port());
    // Shortened once connected, so that the attempt is known to have reached the server.
    ASSERT_TRUE(waitUntil([&] { return events.relayed.contains("connected"); }));
    // Has to take effect on the wait already running: with the default of 30,000 ms nothing would
    // happen within the 10,000 ms allowed below.
    client.setTimeoutInterval(150);

    ASSERT_TRUE(events.wait("connectionTimeout", 10000));
    spin(20);
    EXPECT_EQ(events.list,
              QStringList({"connectionTimeout",
                           "connectionTimeout: Socket connected, bug doesn't send data"}));
    EXPECT_EQ(client.state(), MailClient::Idle);
    // The server was reached, so it was the missing greeting that ran out of time and not the
    // attempt to connect.
    EXPECT_TRUE(peer.connected());
}

// An EHLO reply of `lines` lines in all: the server's name, extensions, a last extension.
QByteArray ehloOfLines(int lines)
{
    QByteArray reply = "250-peer.test\r\n";
    for (int i = 2; i < lines; ++i)
        reply += "250-X-EXTENSION-" + QByteArray::number(i) + "\r\n";
    return reply + "250 8BITMIME\r\n";
}

// The limit is 1,000 lines for one reply, with 1,000 itself still accepted. It holds for the
// greeting as well as for the answer to EHLO.
TEST_F(MailClientSmtp, AReplyOfTooManyLinesEndsTheConnection)
{
    const QStringList tooMany = {"connectionFailed", "connectionFailed: Reply has too many lines"};
    const struct
    {
        const char *name;
        std::function<void(SmtpPeer &)> script;
        QStringList events;
        int state;
    } cases[] = {
            {"EHLO of 1,000 lines",
             [](SmtpPeer &peer) {
                 peer.send("220 ready\r\n").expectMatch(EhloPattern).send(ehloOfLines(1000));
             },
             {"authenticated", "finished"},
             MailClient::Ready},
            {"EHLO of 1,001 lines",
             [](SmtpPeer &peer) {
                 peer.send("220 ready\r\n").expectMatch(EhloPattern).send(ehloOfLines(1001));
             },
             tooMany,
             MailClient::Idle},
            {"endless EHLO",
             [](SmtpPeer &peer) {
                 // No line here is a final one, so a client that waited for the end of the reply
                 // would go on collecting; it has to stop at the limit.
                 QByteArray endless;
                 for (int i = 0; i < 100000; ++i)
                     endless += "250-X-MORE\r\n";
                 peer.send("220 ready\r\n").expectMatch(EhloPattern).send(endless);
             },
             tooMany,
             MailClient::Idle},
            {"greeting of 1,001 lines",
             [](SmtpPeer &peer) {
                 QByteArray greeting;
                 // 1,000 lines that announce another, and the final one below makes 1,001.
                 for (int i = 0; i < 1000; ++i)
                     greeting += "220-hello\r\n";
                 peer.send(greeting + "220 ready\r\n");
             },
             tooMany,
             MailClient::Idle},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer;
        ASSERT_TRUE(peer.start());
        c.script(peer);
        MailClient client;
        Events events(client);
        client.connectToHost(QStringLiteral("localhost"), peer.port());

        ASSERT_TRUE(events.wait(c.events.last()))
                << events.list.join(" | ").toStdString() << transcript(peer);
        spin(30);
        EXPECT_EQ(events.list, c.events) << events.list.join(" | ").toStdString();
        EXPECT_EQ(client.state(), c.state);
    }
}

// The time-out covers every reply the client waits for, not only the greeting; a client with
// nothing to wait for never times out.
TEST_F(MailClientSmtp, ASilentServerTimesOutAtEveryReply)
{
    const int intervalMs = 200;
    const QStringList timedOut = {"connectionTimeout",
                                  "connectionTimeout: Socket connected, bug doesn't send data"};
    const struct
    {
        const char *name;
        // Whether a message waits when the client connects. Without one the client has nothing to
        // ask after EHLO, so the rows that fall silent later need it.
        bool queued;
        std::function<void(SmtpPeer &)> script;
        QStringList events;
        int state;
    } cases[] = {
            {"silent after the greeting",
             false,
             [](SmtpPeer &peer) { peer.send("220 ready\r\n").expectMatch(EhloPattern); },
             timedOut,
             MailClient::Idle},
            {"silent inside the EHLO reply",
             false,
             [](SmtpPeer &peer) {
                 peer.send("220 ready\r\n").expectMatch(EhloPattern);
                 // Both lines announce another, so the reply is incomplete and the client is still
                 // waiting; part of a reply is not an answer.
                 peer.send("250-peer.test\r\n250-SIZE 10000\r\n");
             },
             timedOut,
             MailClient::Idle},
            {"silent after RSET",
             true,
             [](SmtpPeer &peer) {
                 greet(peer, {});
                 peer.expect("rset");
             },
             QStringList{"authenticated"} + timedOut,
             MailClient::Idle},
            {"silent after the pipelined sender's reply",
             true,
             [](SmtpPeer &peer) {
                 greet(peer, {"PIPELINING"});
                 peer.expect("rset").send("250 ok\r\n");
                 peer.expect("mail from:<alice@example.com>").expect("rcpt to:<bob@example.com>");
                 // One reply for two commands: the recipient's is still owed, so the time must
                 // keep running after the sender's has come.
                 peer.send("250 ok\r\n");
             },
             QStringList{"authenticated"} + timedOut,
             MailClient::Idle},
            {"silent after the message",
             true,
             [](SmtpPeer &peer) {
                 greet(peer, {});
                 peer.expect("rset").send("250 ok\r\n");
                 peer.expect("mail from:<alice@example.com>").send("250 ok\r\n");
                 peer.expect("rcpt to:<bob@example.com>").send("250 ok\r\n");
                 // The message is delivered but not confirmed. The client reports neither mailSent
                 // nor mailFailed for it, only the time-out.
                 peer.expect("data").send("354 go on\r\n").receiveMessage();
             },
             QStringList{"authenticated"} + timedOut,
             MailClient::Idle},
            {"ready with nothing to send",
             false,
             [](SmtpPeer &peer) { greet(peer, {}); },
             {"authenticated", "finished"},
             MailClient::Ready},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer;
        ASSERT_TRUE(peer.start());
        c.script(peer);
        MailClient client;
        Events events(client);
        if (c.queued)
            client.send(message(QStringLiteral("alice@example.com"),
                                {QStringLiteral("bob@example.com")}));
        client.connectToHost(QStringLiteral("localhost"), peer.port());

        // Shortened once the server has said its last: no step before can run out of time.
        ASSERT_TRUE(waitUntil([&] { return peer.scriptDone(); })) << transcript(peer);
        client.setTimeoutInterval(intervalMs);
        ASSERT_TRUE(events.wait(c.events.last()))
                << events.list.join(" | ").toStdString() << transcript(peer);
        // Two intervals, 400 ms, are enough for a second time-out to show, or for a wrong one in
        // the row where the client is ready and idle.
        spin(2 * intervalMs);
        EXPECT_TRUE(peer.failures().isEmpty()) << transcript(peer);
        EXPECT_EQ(events.list, c.events) << events.list.join(" | ").toStdString();
        EXPECT_EQ(client.state(), c.state);
    }
}

// Lines are taken off the receive buffer by offset: a burst of megabytes of short lines is read
// in one pass, where removing each line from the front would copy the rest of the burst for
// every line and hold the thread for minutes.
TEST_F(MailClientSmtp, ABurstOfShortLinesIsReadInOnePass)
{
    QByteArray burst;
    const QByteArray line = "250 unsolicited line 0123456\r\n";
    // The line is 30 bytes long with its line end, so 8 MiB take about 280,000 of them.
    while (burst.size() < 8 * 1024 * 1024)
        burst += line;
    SmtpPeer peer;
    ASSERT_TRUE(peer.start());
    greet(peer, {});
    // Closing after the burst gives the test an end to wait for, since the burst itself raises no
    // signal.
    peer.send(burst).disconnect();

    MailClient client;
    Events events(client);
    client.connectToHost(QStringLiteral("localhost"), peer.port());
    ASSERT_TRUE(waitUntil([&] { return events.relayed.contains("disconnected"); }))
            << events.list.join(" | ").toStdString() << transcript(peer);
    // Replies that nobody asked for are dropped: they raise nothing and start nothing.
    EXPECT_EQ(events.list, QStringList({"authenticated", "finished"}));
    EXPECT_EQ(client.state(), MailClient::Ready);
}

// Each row ends the dialogue at a different step and names the signals, the state and, where it
// matters, the last line sent. The last row sends 70,000 characters without a line end, which the
// client has to cut off instead of waiting for the end.
TEST_F(MailClientSmtp, RefusalsAndGarbageEndTheirStepWithTheirSignal)
{
    const struct
    {
        const char *name;
        bool queued; // a message waits when the client connects
        std::function<void(SmtpPeer &)> script;
        QStringList events;
        int state;
        QByteArray lastLine; // the last line the peer received
    } cases[] = {
            {"greeting refused",
             false,
             [](SmtpPeer &peer) { peer.send("554 no service\r\n"); },
             {"connectionFailed", "connectionFailed: 554 no service"},
             MailClient::Idle,
             ""},
            {"multi-line greeting",
             false,
             [](SmtpPeer &peer) {
                 // The first line announces another, so EHLO may follow only after the second.
                 peer.send("220-peer.test\r\n220 ready\r\n").expectMatch(EhloPattern);
                 peer.send(ehloReply({}));
             },
             {"authenticated", "finished"},
             MailClient::Ready,
             ""},
            {"EHLO refused, HELO accepted",
             false,
             [](SmtpPeer &peer) {
                 peer.send("220 ready\r\n").expectMatch(EhloPattern);
                 // Two lines, but one refusal: the client falls back to HELO once, after the final
                 // line.
                 peer.send("502-not here\r\n502 no EHLO\r\n").expect("helo").send("250 hi\r\n");
             },
             {"authenticated", "finished"},
             MailClient::Ready,
             "helo"},
            {"EHLO and HELO refused",
             false,
             [](SmtpPeer &peer) {
                 peer.send("220 ready\r\n").expectMatch(EhloPattern);
                 // With both refused the client says QUIT and raises none of the recorded signals;
                 // the state remains HeloSent.
                 peer.send("502 no EHLO\r\n").expect("helo").send("502 no HELO\r\n");
             },
             {},
             MailClient::HeloSent,
             "QUIT"},
            {"authentication refused",
             false,
             [](SmtpPeer &peer) {
                 greet(peer, {"AUTH CRAM-MD5"});
                 // Any answer will do, since this row is about the refusal that follows.
                 peer.expect("auth cram-md5").send("334 PDEyMz4=\r\n").expectMatch(".+");
                 peer.send("535 5.7.8 bad credentials\r\n");
             },
             {"authenticationFailed", "authenticationFailed: 535 5.7.8 bad credentials"},
             MailClient::Idle,
             ""},
            {"RSET refused",
             true,
             [](SmtpPeer &peer) {
                 greet(peer, {});
                 // A refused RSET counts as a failure of the connection, not of the waiting
                 // message, so no mailFailed is expected.
                 peer.expect("rset").send("421 busy\r\n");
             },
             {"authenticated", "connectionFailed", "connectionFailed: 421 busy"},
             MailClient::ResetSent,
             "rset"},
            {"DATA refused",
             true,
             [](SmtpPeer &peer) {
                 greet(peer, {});
                 peer.expect("rset").send("250 ok\r\n");
                 peer.expect("mail from:<alice@example.com>").send("250 ok\r\n");
                 peer.expect("rcpt to:<bob@example.com>").send("250 ok\r\n");
                 peer.expect("data").send("554 no data today\r\n");
                 // The refused message is cleared with another RSET even though the queue is now
                 // empty, and finished() comes only after that.
                 peer.expect("rset").send("250 ok\r\n");
             },
             {"authenticated", "mailFailed 1 554", "mailFailed 1 554: 554 no data today",
              "finished"},
             MailClient::Ready,
             "rset"},
            {"endless reply line",
             false,
             [](SmtpPeer &peer) { peer.send("220 " + QByteArray(70000, 'x')); },
             {"connectionFailed", "connectionFailed: Reply line too long"},
             MailClient::Idle,
             ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpPeer peer;
        ASSERT_TRUE(peer.start());
        c.script(peer);

        MailClient client;
        Events events(client);
        // Set for all rows, but used only where the peer offers AUTH. The others still reach
        // "authenticated", because without an offer the client goes on without logging in.
        client.setUserName("tim");
        client.setPassword("secret");
        if (c.queued)
            client.send(message(QStringLiteral("alice@example.com"),
                                {QStringLiteral("bob@example.com")}));
        client.connectToHost(QStringLiteral("localhost"), peer.port());

        // Stops at the first unmet expectation too, since the script would then not come to its
        // end, and shows the transcript at once.
        ASSERT_TRUE(waitUntil([&] { return peer.scriptDone() || !peer.failures().isEmpty(); }))
                << transcript(peer);
        // The row without signals leaves only the closing of the socket to wait for.
        if (c.events.isEmpty())
            ASSERT_TRUE(waitUntil([&] { return events.relayed.contains("disconnected"); }));
        else
            ASSERT_TRUE(events.wait(c.events.last()))
                    << events.list.join(" | ").toStdString() << transcript(peer);
        spin(30);
        EXPECT_TRUE(peer.failures().isEmpty()) << peer.failures().join(" | ").toStdString();
        EXPECT_EQ(events.list, c.events)
                << events.list.join(" | ").toStdString() << transcript(peer);
        EXPECT_EQ(client.state(), c.state);
        // An empty value means that the row leaves the last line unchecked, not that nothing was
        // sent.
        if (!c.lastLine.isEmpty()) {
            ASSERT_FALSE(peer.lines().empty());
            EXPECT_EQ(peer.lines().back().text, c.lastLine);
        }
    }
}

} // namespace
