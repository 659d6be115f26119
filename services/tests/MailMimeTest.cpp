/*
 * Pins the exact bytes that mail messages, attachments and header lines turn into, so a changed
 * space, header order or line end fails a test. Most tests fill a MailMessage through its setters,
 * call toMimeText() and compare the whole result; others call toMimePart(), rawData(),
 * encodeMailHeader() or mailboxAddress() directly. The body decides the form when nothing
 * overrides it: plain text goes out without MIME headers, text with unusual characters becomes
 * quoted-printable or base64, and attachments turn the message into a multipart one. Two helpers
 * build messages that have a body and no addresses, and the tests that read missing content also
 * compare the captured warnings.
 */
#include "LogCapture.h"
#include "MailAttachment.h"
#include "MailHeader.h"
#include "MailMessage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Compared with the captured log text as a whole, so these strings have to change together with
// the messages that rawData() logs.
const char *const contentNotSet = "MailAttachment::rawData(): Content not set!";
const char *const cannotOpen = "MailAttachment::rawData(): Cannot open content for reading";

class MailMime : public ::testing::Test
{
protected:
    // Attachments schedule the buffers they own for deferred deletion.
    void TearDown() override
    {
        // No event loop runs during these tests, so deferred deletions stay queued until they are
        // delivered by hand. The null receiver means objects of any kind are covered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// With no sender, recipient or subject set, a plain body renders as the empty line that ends the
// headers, followed by the text.
MailMessage bodyOnly(const QString &body)
{
    MailMessage message;
    message.setBody(body);
    return message;
}

// Setting the header by hand overrides the choice made from the body, so even pure ASCII text goes
// through the quoted-printable encoder.
QByteArray forcedQuotedPrintable(const QString &body)
{
    MailMessage message = bodyOnly(body);
    message.setHeader(QStringLiteral("Content-Transfer-Encoding"),
                      QStringLiteral("Quoted-Printable"));
    return message.toMimeText();
}

// A header set by hand comes out with its name in lower case and its value as given. The empty
// line is included, so the cases that use this list body bytes alone.
const QByteArray forcedQpHead = "MIME-Version: 1.0\r\n"
                                "content-transfer-encoding: Quoted-Printable\r\n\r\n";

TEST_F(MailMime, Latin1FormHasNoMimeHeadersStuffsDotsAndLeavesOutBcc)
{
    MailMessage message;
    message.setSender(QStringLiteral("Ann <ann@example.com>"));
    message.addRecipient(QStringLiteral("bob@example.com"));
    message.addRecipient(QStringLiteral("Cy <cy@example.com>"), MailMessage::Cc);
    message.addRecipient(QStringLiteral("dee@example.com"), MailMessage::Cc);
    message.addRecipient(QStringLiteral("hidden@example.com"), MailMessage::Bcc);
    message.setSubject(QStringLiteral("Hello"));
    // A line that starts with a dot gets a second one, because SMTP reads a lone dot as the end of
    // the message. The bare \n must come out as \r\n, and the last line gains a line end it did
    // not have.
    message.setBody(QStringLiteral(".dot first\nsecond line"));
    EXPECT_EQ(message.toMimeText(), QByteArray("From: Ann <ann@example.com>\r\n"
                                               "To: bob@example.com\r\n"
                                               "Cc: Cy <cy@example.com>, dee@example.com\r\n"
                                               "Subject: Hello\r\n"
                                               "\r\n"
                                               "..dot first\r\n"
                                               "second line\r\n"));
}

TEST_F(MailMime, Latin1BodyWrapsAtTheLimitAndKeepsIndentWhenAsked)
{
    struct Case
    {
        QString body;
        int limit;
        bool keepIndent;
        QByteArray expected;
    };
    // With limit 10, "  aaa bbb" takes 9 characters and " ccc" would make 13, so ccc moves down,
    // indented by two spaces when the indent is kept. Trailing blanks vanish, and a final line
    // break in the body leaves an extra empty line. \r\n, \n\r and \r each count as one break. A
    // word longer than the limit is never split; it gets a line of its own, even if that leaves an
    // empty line before it.
    const Case cases[] = {
            {"  aaa bbb ccc\r\nx  \r\n", 10, true, "  aaa bbb\r\n  ccc\r\nx\r\n\r\n"},
            {"  aaa bbb ccc\r\nx  \r\n", 10, false, "  aaa bbb\r\nccc\r\nx\r\n\r\n"},
            {"one\r\ntwo\n\rthree\rfour", 78, false, "one\r\ntwo\r\nthree\r\nfour\r\n"},
            {"a\r\n\r\nb\tc", 78, false, "a\r\n\r\nb\tc\r\n"},
            {"toolongword next", 5, false, "\r\ntoolongword\r\nnext\r\n"},
            {"", 78, false, "\r\n"},
            {"x\n.y", 78, false, "x\r\n..y\r\n"},
    };
    for (const Case &c : cases) {
        MailMessage message = bodyOnly(c.body);
        message.setLineLengthLimit(c.limit);
        message.setKeepIndent(c.keepIndent);
        // The leading \r\n is the empty line that closes a header block with nothing in it.
        EXPECT_EQ(message.toMimeText(), "\r\n" + c.expected) << c.body.toStdString();
    }
}

TEST_F(MailMime, QuotedPrintableFormEscapesAndStuffsDots)
{
    MailMessage message;
    message.addRecipient(QStringLiteral("bob@example.com"));
    // The literal is split before the "e" because e is a hex digit and would otherwise be read as
    // part of the \x9F escape.
    message.setBody(QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                      "e \xE2\x98\x83 a=b?c\n.dot"));
    // Both "=" and "?" are escaped, while spaces stay as they are.
    EXPECT_EQ(message.toMimeText(), QByteArray("To: bob@example.com\r\n"
                                               "MIME-Version: 1.0\r\n"
                                               "Content-Transfer-Encoding: quoted-printable\r\n"
                                               "\r\n"
                                               "Gr=C3=BC=C3=9Fe =E2=98=83 a=3Db=3Fc\r\n"
                                               "..dot\r\n"));
}

TEST_F(MailMime, QuotedPrintableSoftBreaksAndLineEnds)
{
    struct Case
    {
        QString body;
        QByteArray expected;
    };
    // A line takes 75 source characters before the soft break "=", so 100 letters split into 75
    // and 25. The added dot is not counted: the dot and 74 x fill the line, which is then 77
    // characters long with the second dot and the "=". In the third case the break itself moves a
    // dot to the start of a line, so stuffing has to follow the splitting. Unlike the plain form,
    // a final line break adds no empty line.
    const Case cases[] = {
            {QString(100, 'a'), QByteArray(75, 'a') + "=\r\n" + QByteArray(25, 'a') + "\r\n"},
            // A soft-broken line is stuffed like any other and still ends with "=".
            {"." + QString(99, 'x'),
             ".." + QByteArray(74, 'x') + "=\r\n" + QByteArray(25, 'x') + "\r\n"},
            {QString(75, 'a') + ".b", QByteArray(75, 'a') + "=\r\n..b\r\n"},
            {"one\r\ntwo\n\rthree\rfour\r\n", "one\r\ntwo\r\nthree\r\nfour\r\n"},
            {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(forcedQuotedPrintable(c.body), forcedQpHead + c.expected) << c.body.toStdString();
}

TEST_F(MailMime, Base64FormWhenMoreThanTwentyOfTheFirstHundredCharactersAreUnusual)
{
    // The character takes three bytes in UTF-8, so 30 of them give 90 bytes and 120 base64
    // characters, enough for one full line of 78 and a rest of 42.
    const QString body(30, QChar(0x2603));
    const QByteArray encoded = body.toUtf8().toBase64();
    ASSERT_EQ(encoded.size(), 120);
    EXPECT_EQ(bodyOnly(body).toMimeText(), "MIME-Version: 1.0\r\n"
                                           "Content-Transfer-Encoding: base64\r\n"
                                           "\r\n" + encoded.left(78) +
                                                   "\r\n" + encoded.mid(78) + "\r\n");

    // Twenty unusual characters still give quoted-printable.
    const QString qpBody = QString(20, QChar(0x2603)) + QString(80, 'a');
    EXPECT_TRUE(bodyOnly(qpBody).toMimeText().contains("quoted-printable"));
}

TEST_F(MailMime, HeaderLines)
{
    const QString zhe60(60, QChar(0x0436));
    // Sixty characters of two bytes each make 120 bytes, hence 160 base64 characters without
    // padding.
    const QByteArray b = zhe60.toUtf8().toBase64();
    ASSERT_EQ(b.size(), 160);
    const QString word = QStringLiteral("abcdefghij");
    const QString tenWords = QStringList(QVector<QString>(10, word).toList()).join(' ');
    // Seven words and six spaces make 76 characters; an eighth word would bring the value to 87,
    // so it starts the folded line. The header name is not part of this count.
    const QByteArray seven = QStringList(QVector<QString>(7, word).toList()).join(' ').toLatin1();

    struct Case
    {
        QString value;
        QByteArray expected;
    };
    // The long base64 value is cut after 56 and 120 characters. Both are multiples of four, so
    // each encoded word decodes by itself, here to 21, 24 and 15 whole characters. The first piece
    // is shorter because "Subject: " shares its line: 9 + 10 + 56 + 2 is 77, and a continuation
    // has 1 + 10 + 64 + 2, also 77. "a =?b" is plain ASCII but still gets encoded, since "=?"
    // would look like the start of an encoded word.
    const Case cases[] = {
            {tenWords, "Subject: " + seven + "\r\n abcdefghij abcdefghij abcdefghij\r\n"},
            {QString(11, QChar(0x0436)),
             "Subject: =?utf-8?b?" + QString(11, QChar(0x0436)).toUtf8().toBase64() + "?=\r\n"},
            {zhe60, "Subject: =?utf-8?b?" + b.mid(0, 56) + "?=\r\n =?utf-8?b?" + b.mid(56, 64) +
                            "?=\r\n =?utf-8?b?" + b.mid(120) + "?=\r\n"},
            {QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                               "e \xE2\x98\x83"),
             "Subject: =?utf-8?q?Gr=C3=BC=C3=9Fe=20=E2=98=83?=\r\n"},
            {"a =?b", "Subject: =?utf-8?q?a=20=3D=3Fb?=\r\n"},
            // Outside text never starts a header of its own.
            {"x\r\nBcc: y", "Subject: =?utf-8?q?x=0D=0ABcc:=20y?=\r\n"},
            {QString("n") + QChar(0) + "ul", "Subject: =?utf-8?q?n=00ul?=\r\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(encodeMailHeader(QStringLiteral("Subject"), c.value), c.expected)
                << c.value.toStdString();
    }

    // Five characters at nine encoded bytes each plus 80 letters make 125, too many for one line,
    // so folding is certain to happen.
    const QString longQ = QString(80, QChar(0x2603)).left(5) + QString(80, 'q');
    const QByteArray folded = encodeMailHeader(QStringLiteral("Subject"), longQ);
    // Splitting at \n leaves the \r on the line, so the limit of 80 includes it.
    for (const QByteArray &line : folded.split('\n'))
        EXPECT_LE(line.size(), 80);
    // A fold closes the encoded word and opens a new one after a space, because an encoded word
    // may not run across lines.
    EXPECT_TRUE(folded.contains("?=\r\n =?utf-8?q?"));
}

TEST_F(MailMime, InjectedSubjectStaysOneHeader)
{
    MailMessage message;
    message.addRecipient(QStringLiteral("bob@example.com"));
    message.setSubject(QStringLiteral("x\r\nBcc: y"));
    message.setBody(QStringLiteral("hi"));
    // The line break in the subject survives as =0D=0A inside the value, so no Bcc line appears.
    // Encoding the subject does not bring in MIME headers when the body is plain.
    EXPECT_EQ(message.toMimeText(), QByteArray("To: bob@example.com\r\n"
                                               "Subject: =?utf-8?q?x=0D=0ABcc:=20y?=\r\n"
                                               "\r\n"
                                               "hi\r\n"));
}

TEST_F(MailMime, AttachmentsShareOneBoundaryAndAMissingContentGivesHeadersOnly)
{
    LogCapture log;
    QByteArray content("hello world");
    // The buffer works on content in place and is not opened here; the attachment has to open it
    // when it reads. Declaration order matters, as the attachment is destroyed before the buffer
    // and the buffer before its bytes.
    QBuffer buffer(&content);
    MailAttachment report(&buffer);
    report.setHeader(QStringLiteral("X-Note"), QStringLiteral("v"));
    MailAttachment empty;
    empty.setContentType(QStringLiteral("application/octet-stream"));

    MailMessage message;
    message.setSender(QStringLiteral("Ann <ann@example.com>"));
    message.addRecipient(QStringLiteral("bob@example.com"));
    message.addRecipient(QStringLiteral("hidden@example.com"), MailMessage::Bcc);
    message.setSubject(QStringLiteral("Report"));
    message.setBody(QStringLiteral("See attached."));
    message.setAttachment(QStringLiteral("/tmp/dir/report.txt"), report);
    message.setAttachment(QStringLiteral("empty.bin"), empty);

    const QByteArray first = message.toMimeText();
    const QByteArray boundary = message.boundary();
    // This is the length of a UUID in text form without its braces, which the next two checks rule
    // out.
    ASSERT_EQ(boundary.size(), 36);
    EXPECT_FALSE(boundary.contains('{'));
    EXPECT_FALSE(boundary.contains('}'));
    // The directory is dropped from the file name, the type defaults to text/plain, and Bcc is
    // left out here too. The attachment without content ends after its headers and empty line,
    // with the next boundary following directly.
    const QByteArray expected = "From: Ann <ann@example.com>\r\n"
                                "To: bob@example.com\r\n"
                                "Subject: Report\r\n"
                                "MIME-Version: 1.0\r\n"
                                "Content-Type: multipart/mixed; boundary=" +
                                boundary +
                                "\r\n"
                                "\r\n"
                                "This is a message with multiple parts in MIME format.\r\n"
                                "--" +
                                boundary +
                                "\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                                "\r\n"
                                "See attached.\r\n"
                                "--" +
                                boundary +
                                "\r\n"
                                "Content-Disposition: attachment; filename=report.txt\r\n"
                                "Content-Type: text/plain\r\n"
                                "Content-Transfer-Encoding: base64\r\n"
                                "x-note: v\r\n"
                                "\r\n"
                                "aGVsbG8gd29ybGQ=\r\n"
                                "--" +
                                boundary +
                                "\r\n"
                                "Content-Disposition: attachment; filename=empty.bin\r\n"
                                "Content-Type: application/octet-stream\r\n"
                                "Content-Transfer-Encoding: base64\r\n"
                                "\r\n"
                                "--" +
                                boundary + "--\r\n";
    EXPECT_EQ(first, expected);
    // A second rendering must reuse the same boundary, or the result would differ.
    EXPECT_EQ(message.toMimeText(), expected);
    EXPECT_FALSE(first.contains("hidden"));
    // One warning for each of the two renderings, both from the attachment without content.
    EXPECT_EQ(log.texts(LogCapture::Warning),
              (std::vector<std::string>{contentNotSet, contentNotSet}));
}

TEST_F(MailMime, AttachmentsWithAQuotedPrintableBodyAndExtraHeaders)
{
    QByteArray content("x");
    QBuffer buffer(&content);
    MailMessage message;
    message.setBody(QString::fromUtf8("\xE2\x98\x83"));
    // A fixed boundary replaces the generated one, so the expected text can be written out in
    // full.
    message.setBoundary("B");
    message.setHeader(QStringLiteral("X-Tag"), QStringLiteral("t"));
    // The temporary attachment is gone after this statement, so the message must hold what it
    // needs itself; the buffer still has to outlive the rendering.
    message.setAttachment(QStringLiteral("a.txt"), MailAttachment(&buffer));
    // The transfer encoding belongs to the text part and is absent from the top headers, whereas
    // the extra header stays at the top.
    EXPECT_EQ(message.toMimeText(),
              QByteArray("MIME-Version: 1.0\r\n"
                         "Content-Type: multipart/mixed; boundary=B\r\n"
                         "x-tag: t\r\n"
                         "\r\n"
                         "This is a message with multiple parts in MIME format.\r\n"
                         "--B\r\n"
                         "Content-Type: text/plain; charset=UTF-8\r\n"
                         "Content-Transfer-Encoding: quoted-printable\r\n"
                         "\r\n"
                         "=E2=98=83\r\n"
                         "--B\r\n"
                         "Content-Disposition: attachment; filename=a.txt\r\n"
                         "Content-Type: text/plain\r\n"
                         "Content-Transfer-Encoding: base64\r\n"
                         "\r\n"
                         "eA==\r\n"
                         "--B--\r\n"));
}

TEST_F(MailMime, AttachmentBodyLinesHoldFiftySevenBytes)
{
    QByteArray content(120, 'a');
    QBuffer buffer(&content);
    // 57 bytes are 19 groups of three, which encode to 76 characters without padding. The 120
    // bytes therefore give two full lines and a last one for 6 bytes. No Content-Disposition is
    // expected because no file name was given.
    const QByteArray piece = QByteArray(57, 'a').toBase64();
    ASSERT_EQ(piece.size(), 76);
    EXPECT_EQ(MailAttachment(&buffer).toMimePart(),
              "Content-Type: text/plain\r\nContent-Transfer-Encoding: base64\r\n\r\n" + piece +
                      "\r\n" + piece + "\r\n" + QByteArray(6, 'a').toBase64() + "\r\n");
}

TEST_F(MailMime, RawDataReadsTheDeviceOnceAndWarnsWhenItCannot)
{
    LogCapture log;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    const QByteArray bytes(3000, 'z');
    file.write(bytes);
    // Closing flushes the bytes to disk and leaves the attachment to open the file again; the file
    // itself stays until it is removed.
    file.close();
    MailAttachment attachment(&file);
    // Copied before anything is read, so the copy can return the bytes after the file is gone only
    // if it shares what the first attachment read.
    MailAttachment copy = attachment;
    EXPECT_EQ(attachment.rawData(), bytes);
    ASSERT_TRUE(file.remove());
    EXPECT_EQ(attachment.rawData(), bytes);
    EXPECT_EQ(copy.rawData(), bytes);

    QFile missing(QStringLiteral("/nonexistent-dir/missing.bin"));
    EXPECT_TRUE(MailAttachment(&missing).rawData().isEmpty());

    auto *gone = new QBuffer;
    MailAttachment orphan(gone, true);
    // Once the device is destroyed elsewhere, the attachment must act as if it had no content,
    // rather than follow a dangling pointer.
    delete gone;
    EXPECT_TRUE(orphan.rawData().isEmpty());
    // The order follows the two failing reads, and the three successful reads before them must log
    // nothing.
    EXPECT_EQ(log.texts(LogCapture::Warning),
              (std::vector<std::string>{cannotOpen, contentNotSet}));
}

TEST_F(MailMime, MailboxAddress)
{
    // Angle brackets inside quotes or nested parentheses do not count, and a stray ")" does not
    // upset the nesting. Without a complete <...> outside them, as with an unclosed bracket or
    // quote, the whole input comes back unchanged.
    const std::pair<QString, QByteArray> cases[] = {
            {"Ann <ann@example.com>", "ann@example.com"},
            {"\"Doe <x@y>\" <doe@example.com>", "doe@example.com"},
            {"(note <c@d> (nested <e@f>) still) <real@example.com>", "real@example.com"},
            {"a) <b@c>", "b@c"},
            {"plain@example.com", "plain@example.com"},
            {"Unclosed <a@b", "Unclosed <a@b"},
            {"\"Open quote <a@b>", "\"Open quote <a@b>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mailboxAddress(c.first), c.second) << c.first.toStdString();
}

} // namespace
