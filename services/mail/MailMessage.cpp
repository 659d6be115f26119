/*
 * Holds the data of one e-mail and renders it as MIME text. The accessors work on implicitly
 * shared data, so copying a message is cheap and a setter separates the copy it changes. Rendering
 * first picks one of three body forms, because the header lines and the body writer must agree on
 * it. It then appends headers, body and attachments in order to a single byte array, which the
 * body writers extend in place.
 */
#include "MailMessage.h"

#include "MailHeader.h"

#include <QFileInfo>
#include <QSharedData>
#include <QUuid>

#include <cstring>

// Reference-counted data shared by copies of a message until one of them is changed through a
// non-const access.
class MailMessagePrivate : public QSharedData
{
public:
    // Indexed by MailMessage::RecipientType, so the enumerators must stay 0 to 2.
    QStringList recipients[3];
    QString subject;
    QString body;
    QString sender;
    QMap<QString, QString> headers;
    QMap<QString, MailAttachment> attachments;
    // Generated at the first rendering with attachments, hence mutable.
    mutable QByteArray boundary;
    int lineLengthLimit = 78;
    bool keepIndent = false;
};

namespace {

enum class BodyForm { Latin1, QuotedPrintable, Base64 };

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Skips one line break at i: CR, LF, or a CR LF / LF CR pair.
int skipBreak(const QByteArray &bytes, int i)
{
    // Two equal characters are two breaks, so empty lines survive: LF LF takes two calls, CR LF
    // only one. The caller must pass the index of a break character.
    const char first = bytes.at(i);
    if (i + 1 < bytes.size() && isBreak(bytes.at(i + 1)) && bytes.at(i + 1) != first)
        return i + 2;
    return i + 1;
}

// Appends the body as Latin-1 lines wrapped at `limit`, each line ended by CR LF and stuffed with
// a dot when it starts with one. Lines are written straight into `out`; `lineSize` counts a line's
// own bytes, without the stuffing dot.
void appendLatin1Body(QByteArray &out, const QString &body, int limit, bool keepIndent)
{
    const QByteArray bytes = body.toLatin1();
    const char *const p = bytes.constData();
    const int n = bytes.size();

    // Written through a raw cursor: the many short appends cost more through QByteArray.
    const int base = out.size();
    // A first guess with room for line ends and stuffing dots: 800 bytes reserve 800 + 100 + 64.
    // ensure() grows it when that is too little.
    out.resize(base + n + n / 8 + 64);
    char *cursor = out.data() + base;
    char *end = out.data() + out.size();
    auto ensure = [&](int len) {
        if (end - cursor >= len)
            return;
        // Resizing may move the buffer, so the position is saved as an offset and both raw
        // pointers are set again afterwards.
        const int used = int(cursor - out.constData());
        out.resize(qMax(used + len, out.size() * 2));
        cursor = out.data() + used;
        end = out.data() + out.size();
    };
    int lineSize = 0;
    auto put = [&](const char *s, int len) {
        // Needed for more than speed: with a body of ".a" the empty blank run also points at the
        // dot, and going on would stuff the line twice.
        if (len == 0)
            return;
        // One byte more than the text, for a stuffing dot.
        ensure(len + 1);
        if (lineSize == 0 && s[0] == '.')
            *cursor++ = '.';
        memcpy(cursor, s, size_t(len));
        cursor += len;
        lineSize += len;
    };
    auto endLine = [&]() {
        ensure(2);
        *cursor++ = '\r';
        *cursor++ = '\n';
        lineSize = 0;
    };

    // The indent is the blank run before the first word of a source line. The other pair is the
    // latest blank run, held back until the next word shows whether it is written or dropped at a
    // wrap.
    int indentStart = 0;
    int indentSize = 0;
    int blanksStart = 0;
    int blanksSize = 0;
    bool lineHasWord = false;
    int i = 0;
    while (i < n) {
        const char c = p[i];
        if (isBreak(c)) {
            endLine();
            // Blanks still held back are dropped here, so trailing blanks of a source line are not
            // sent.
            indentSize = 0;
            blanksSize = 0;
            lineHasWord = false;
            i = skipBreak(bytes, i);
            continue;
        }
        const int start = i;
        if (isBlank(c)) {
            while (i < n && isBlank(p[i]))
                ++i;
            blanksStart = start;
            blanksSize = i - start;
            // The flag is reset by a source line break but not by a wrap, so the indent lasts for
            // all wrapped lines of one source line.
            if (!lineHasWord) {
                indentStart = blanksStart;
                indentSize = blanksSize;
            }
            continue;
        }
        while (i < n && !isBlank(p[i]) && !isBreak(p[i]))
            ++i;
        const int wordSize = i - start;
        // With a limit of 78 and 70 bytes on the line, a blank and a 7-byte word make 78 and still
        // fit; an 8-byte word wraps. Words are not split, so one longer than the limit stays
        // whole.
        if (lineSize + blanksSize + wordSize > limit) {
            endLine();
            if (keepIndent)
                put(p + indentStart, indentSize);
        } else {
            put(p + blanksStart, blanksSize);
        }
        put(p + start, wordSize);
        blanksSize = 0;
        lineHasWord = true;
    }
    // Runs for an empty body too, which therefore becomes a single CR LF.
    endLine();
    // Cuts off the reserved bytes that were not written.
    out.resize(int(cursor - out.constData()));
}

// Appends the body's UTF-8 bytes quoted-printable, soft-breaking lines longer than 75 characters.
void appendQuotedPrintableBody(QByteArray &out, const QString &body)
{
    static const char digits[] = "0123456789ABCDEF";
    const QByteArray bytes = body.toUtf8();
    const auto *const p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int n = bytes.size();
    // Space counts as plain, but a tab is escaped.
    auto plain = [](unsigned char byte) {
        return byte >= 32 && byte <= 126 && byte != '=' && byte != '?';
    };

    // Sized from the escapes up front, so the output grows in place at most rarely; written
    // through a raw cursor, as appending byte by byte through QByteArray costs far more.
    long long escapes = 0;
    for (int i = 0; i < n; ++i)
        escapes += !plain(p[i]);
    // An escape turns one byte into three, hence two extra: 100 bytes with 10 escapes give 120.
    // The sixteenth added below covers soft breaks, which take 3 bytes for at least 75 written.
    const long long estimate = n + 2 * escapes;
    const int base = out.size();
    out.resize(int(base + estimate + estimate / 16 + 64));
    char *cursor = out.data() + base;
    char *end = out.data() + out.size();
    // The most one step writes: a soft break (3), a stuffing dot (1) and an escape (3).
    constexpr int stepMax = 8;

    int lineSize = 0;
    int i = 0;
    while (i < n) {
        // Checked once per step, so the writes below need no checks of their own.
        if (end - cursor < stepMax) {
            const int used = int(cursor - out.constData());
            out.resize(qMax(used + stepMax, out.size() * 2));
            cursor = out.data() + used;
            end = out.data() + out.size();
        }
        const unsigned char byte = p[i];
        // A real line break stays a break instead of becoming an escape. In UTF-8 the bytes of a
        // multi-byte character are all 0x80 or above, so none is mistaken for CR or LF.
        if (isBreak(char(byte))) {
            *cursor++ = '\r';
            *cursor++ = '\n';
            lineSize = 0;
            i = skipBreak(bytes, i);
            continue;
        }
        // Tested before a byte is written, so a soft break falls between escapes and never inside
        // one.
        if (lineSize > 74) {
            // Soft break; the line is still stuffed so a leading dot survives the server.
            *cursor++ = '=';
            *cursor++ = '\r';
            *cursor++ = '\n';
            lineSize = 0;
        }
        if (plain(byte)) {
            // Only a plain dot needs stuffing, as an escaped byte starts with "=". The extra dot
            // is not counted in the line size.
            if (lineSize == 0 && byte == '.')
                *cursor++ = '.';
            *cursor++ = char(byte);
            ++lineSize;
        } else {
            *cursor++ = '=';
            *cursor++ = digits[byte >> 4];
            *cursor++ = digits[byte & 0x0f];
            lineSize += 3;
        }
        ++i;
    }
    // Ends an unfinished last line only; a body that is empty or ends with a break gets nothing
    // more, unlike in the Latin-1 writer.
    if (lineSize > 0) {
        if (end - cursor < 2) {
            const int used = int(cursor - out.constData());
            out.resize(used + 2);
            cursor = out.data() + used;
        }
        *cursor++ = '\r';
        *cursor++ = '\n';
    }
    out.resize(int(cursor - out.constData()));
}

// Appends the body's UTF-8 bytes in base64, cut into lines of 78 characters.
void appendBase64Body(QByteArray &out, const QString &body)
{
    // Kept in a local, as the call below reads the bytes through a raw pointer.
    const QByteArray bytes = body.toUtf8();
    Nolva::MailDetail::appendBase64Lines(out, bytes.constData(), bytes.size(), 78);
}

// An explicit quoted-printable or base64, in upper or lower case, wins even for a Latin-1 body.
// Otherwise Latin-1 text goes out as it is, and other text is judged by a sample of its start.
BodyForm chooseForm(const QString &body, const QString &transferEncoding)
{
    const QString encoding = transferEncoding.toLower();
    const bool qp = encoding == QLatin1String("quoted-printable");
    const bool b64 = encoding == QLatin1String("base64");
    if (!qp && !b64 && Nolva::MailDetail::isLatin1(body))
        return BodyForm::Latin1;
    if (qp)
        return BodyForm::QuotedPrintable;
    if (b64)
        return BodyForm::Base64;
    int unusual = 0;
    // Counts UTF-16 units, not UTF-8 bytes as the header encoder does. With 20 unusual units the
    // result is quoted-printable, with 21 it is base64.
    for (int i = 0; i < body.size() && i < 100; ++i) {
        const ushort ch = body.at(i).unicode();
        if (ch < 32 || ch > 126 || ch == '=' || ch == '?')
            ++unusual;
    }
    return unusual < 21 ? BodyForm::QuotedPrintable : BodyForm::Base64;
}

// Call it only for the two encoded forms: Latin1 would be reported as base64.
QByteArray transferEncodingLine(BodyForm form)
{
    return form == BodyForm::QuotedPrintable ? "Content-Transfer-Encoding: quoted-printable\r\n"
                                             : "Content-Transfer-Encoding: base64\r\n";
}

} // namespace

MailMessage::MailMessage()
    : d(new MailMessagePrivate)
{}

// Defaulted here and not in the header, because the shared pointer needs the complete private
// class to copy or destroy it.
MailMessage::MailMessage(const MailMessage &other) = default;
MailMessage &MailMessage::operator=(const MailMessage &other) = default;
MailMessage::~MailMessage() = default;

QString MailMessage::sender() const
{
    return d->sender;
}

// The non-const access to d detaches first, so other copies keep their old value. The other
// setters rely on the same.
void MailMessage::setSender(const QString &sender)
{
    d->sender = sender;
}

QStringList MailMessage::recipients(RecipientType type) const
{
    return d->recipients[type];
}

void MailMessage::setRecipients(RecipientType type, const QStringList &recipients)
{
    d->recipients[type] = recipients;
}

// Appends without looking for duplicates.
void MailMessage::addRecipient(const QString &recipient, RecipientType type)
{
    d->recipients[type].append(recipient);
}

QString MailMessage::subject() const
{
    return d->subject;
}

void MailMessage::setSubject(const QString &subject)
{
    d->subject = subject;
}

QString MailMessage::body() const
{
    return d->body;
}

void MailMessage::setBody(const QString &body)
{
    d->body = body;
}

// Returns a null string when the header is not set.
QString MailMessage::header(const QString &name) const
{
    return d->headers.value(name.toLower());
}

// There is one value per name: setting "X-A" after "x-a" replaces the first.
void MailMessage::setHeader(const QString &name, const QString &value)
{
    d->headers.insert(name.toLower(), value);
}

void MailMessage::removeHeader(const QString &name)
{
    d->headers.remove(name.toLower());
}

QMap<QString, QString> MailMessage::headers() const
{
    return d->headers;
}

QMap<QString, MailAttachment> MailMessage::attachments() const
{
    return d->attachments;
}

void MailMessage::setAttachment(const QString &fileName, const MailAttachment &attachment)
{
    d->attachments.insert(fileName, attachment);
}

void MailMessage::removeAttachment(const QString &fileName)
{
    d->attachments.remove(fileName);
}

// Empty until it is set or a message with attachments has been rendered.
QByteArray MailMessage::boundary() const
{
    return d->boundary;
}

void MailMessage::setBoundary(const QByteArray &boundary)
{
    d->boundary = boundary;
}

int MailMessage::lineLengthLimit() const
{
    return d->lineLengthLimit;
}

// Taken without a check. At zero or below, each word exceeds the limit and starts a new line.
void MailMessage::setLineLengthLimit(int limit)
{
    d->lineLengthLimit = limit;
}

bool MailMessage::keepIndent() const
{
    return d->keepIndent;
}

void MailMessage::setKeepIndent(bool keep)
{
    d->keepIndent = keep;
}

// Const access does not detach, so a boundary generated here is also seen by copies that still
// share the data.
QByteArray MailMessage::toMimeText() const
{
    const QMap<QString, QString> &headers = d->headers;
    const bool hasAttachments = !d->attachments.isEmpty();
    const QString transferEncoding = headers.value(QStringLiteral("content-transfer-encoding"));
    const bool hasTransferEncoding = headers.contains(QStringLiteral("content-transfer-encoding"));
    const bool hasContentType = headers.contains(QStringLiteral("content-type"));
    const bool hasMimeVersion = headers.contains(QStringLiteral("mime-version"));
    const BodyForm form = chooseForm(d->body, transferEncoding);

    QByteArray out;
    // A custom "from" header takes the sender's place; the loop over the extra headers writes it.
    if (!d->sender.isEmpty() && !headers.contains(QStringLiteral("from")))
        out += encodeMailHeader(QStringLiteral("From"), d->sender);
    if (!d->recipients[To].isEmpty())
        out += encodeMailHeader(QStringLiteral("To"), d->recipients[To].join(QLatin1String(", ")));
    if (!d->recipients[Cc].isEmpty())
        out += encodeMailHeader(QStringLiteral("Cc"), d->recipients[Cc].join(QLatin1String(", ")));
    if (!d->subject.isEmpty())
        out += encodeMailHeader(QStringLiteral("Subject"), d->subject);

    if (hasAttachments) {
        if (d->boundary.isEmpty()) {
            // The text form of a UUID is wrapped in braces, which are cut off here: 38 characters
            // become 36.
            QByteArray uuid = QUuid::createUuid().toString().toLatin1();
            d->boundary = uuid.mid(1, uuid.size() - 2);
        }
        if (!hasMimeVersion)
            out += "MIME-Version: 1.0\r\n";
        if (!hasContentType)
            out += "Content-Type: multipart/mixed; boundary=" + d->boundary + "\r\n";
    } else if (form != BodyForm::Latin1) {
        if (!hasMimeVersion)
            out += "MIME-Version: 1.0\r\n";
        // A custom transfer encoding is written by the loop below, so adding the line here would
        // repeat it.
        if (!hasTransferEncoding)
            out += transferEncodingLine(form);
    }

    // The map yields the names in sorted order, not in the order they were set.
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        // With attachments these two headers describe the text part and are written at its start
        // instead.
        if (hasAttachments && (it.key() == QLatin1String("content-type") ||
                               it.key() == QLatin1String("content-transfer-encoding")))
            continue;
        out += encodeMailHeader(it.key(), it.value());
    }
    // The empty line that ends the headers; the lines above already carry their own CR LF.
    out += "\r\n";

    if (hasAttachments) {
        // Stands before the first boundary, where MIME readers ignore it and older ones display
        // it.
        out += "This is a message with multiple parts in MIME format.\r\n";
        out += "--" + d->boundary + "\r\nContent-Type: ";
        out += hasContentType ? headers.value(QStringLiteral("content-type")).toLatin1() + "\r\n"
                              : QByteArray("text/plain; charset=UTF-8\r\n");
        if (hasTransferEncoding)
            out += "Content-Transfer-Encoding: " + transferEncoding.toLatin1() + "\r\n";
        else if (form != BodyForm::Latin1)
            out += transferEncodingLine(form);
        // Each part has headers of its own, again ended by an empty line.
        out += "\r\n";
    }

    switch (form) {
    case BodyForm::Latin1:
        appendLatin1Body(out, d->body, d->lineLengthLimit, d->keepIndent);
        break;
    case BodyForm::QuotedPrintable:
        appendQuotedPrintableBody(out, d->body);
        break;
    case BodyForm::Base64:
        appendBase64Body(out, d->body);
        break;
    }

    if (hasAttachments) {
        // Parts follow the sorted order of the map keys.
        for (auto it = d->attachments.cbegin(); it != d->attachments.cend(); ++it) {
            out += "--" + d->boundary + "\r\n";
            // Only the last path component is sent: the key "a/b.txt" gives "b.txt". The prefix
            // stays readable while the name alone is encoded when needed.
            out += encodeMailHeader(QStringLiteral("Content-Disposition"),
                                    QFileInfo(it.key()).fileName(),
                                    QStringLiteral("attachment; filename="));
            it.value().appendMimePart(out);
        }
        // The two trailing dashes mark the end of the last part.
        out += "--" + d->boundary + "--\r\n";
    }
    return out;
}
