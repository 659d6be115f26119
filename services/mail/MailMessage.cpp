#include "MailMessage.h"

#include "MailHeader.h"

#include <QFileInfo>
#include <QSharedData>
#include <QUuid>

class MailMessagePrivate : public QSharedData
{
public:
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

void appendLine(QByteArray &out, const QByteArray &line)
{
    if (line.startsWith('.'))
        out += '.';
    out += line;
    out += "\r\n";
}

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
    const char first = bytes.at(i);
    if (i + 1 < bytes.size() && isBreak(bytes.at(i + 1)) && bytes.at(i + 1) != first)
        return i + 2;
    return i + 1;
}

QByteArray latin1Body(const QString &body, int limit, bool keepIndent)
{
    const QByteArray bytes = body.toLatin1();
    QByteArray out;
    QByteArray line;
    QByteArray indent;
    QByteArray blanks;
    bool lineHasWord = false;
    int i = 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (isBreak(c)) {
            appendLine(out, line);
            line.clear();
            indent.clear();
            blanks.clear();
            lineHasWord = false;
            i = skipBreak(bytes, i);
            continue;
        }
        const int start = i;
        if (isBlank(c)) {
            while (i < bytes.size() && isBlank(bytes.at(i)))
                ++i;
            blanks = bytes.mid(start, i - start);
            if (!lineHasWord)
                indent = blanks;
            continue;
        }
        while (i < bytes.size() && !isBlank(bytes.at(i)) && !isBreak(bytes.at(i)))
            ++i;
        const QByteArray word = bytes.mid(start, i - start);
        if (line.size() + blanks.size() + word.size() > limit) {
            appendLine(out, line);
            line = keepIndent ? indent + word : word;
        } else {
            line += blanks;
            line += word;
        }
        blanks.clear();
        lineHasWord = true;
    }
    appendLine(out, line);
    return out;
}

QByteArray quotedPrintableBody(const QString &body)
{
    const QByteArray bytes = body.toUtf8();
    QByteArray out;
    QByteArray line;
    int i = 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (isBreak(c)) {
            appendLine(out, line);
            line.clear();
            i = skipBreak(bytes, i);
            continue;
        }
        if (line.size() > 74) {
            // Soft break; the line is still stuffed so a leading dot survives the server.
            line += '=';
            appendLine(out, line);
            line.clear();
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126 && byte != '=' && byte != '?') {
            line += c;
        } else {
            Nolva::MailDetail::appendHexEscape(line, byte);
        }
        ++i;
    }
    if (!line.isEmpty())
        appendLine(out, line);
    return out;
}

QByteArray base64Body(const QString &body)
{
    const QByteArray encoded = body.toUtf8().toBase64();
    QByteArray out;
    for (int i = 0; i < encoded.size(); i += 78) {
        out += encoded.mid(i, 78);
        out += "\r\n";
    }
    return out;
}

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
    for (int i = 0; i < body.size() && i < 100; ++i) {
        const ushort ch = body.at(i).unicode();
        if (ch < 32 || ch > 126 || ch == '=' || ch == '?')
            ++unusual;
    }
    return unusual < 21 ? BodyForm::QuotedPrintable : BodyForm::Base64;
}

QByteArray transferEncodingLine(BodyForm form)
{
    return form == BodyForm::QuotedPrintable ? "Content-Transfer-Encoding: quoted-printable\r\n"
                                             : "Content-Transfer-Encoding: base64\r\n";
}

} // namespace

MailMessage::MailMessage()
    : d(new MailMessagePrivate)
{}

MailMessage::MailMessage(const MailMessage &other) = default;
MailMessage &MailMessage::operator=(const MailMessage &other) = default;
MailMessage::~MailMessage() = default;

QString MailMessage::sender() const
{
    return d->sender;
}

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

QString MailMessage::header(const QString &name) const
{
    return d->headers.value(name.toLower());
}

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
        if (!hasTransferEncoding)
            out += transferEncodingLine(form);
    }

    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (hasAttachments && (it.key() == QLatin1String("content-type") ||
                               it.key() == QLatin1String("content-transfer-encoding")))
            continue;
        out += encodeMailHeader(it.key(), it.value());
    }
    out += "\r\n";

    if (hasAttachments) {
        out += "This is a message with multiple parts in MIME format.\r\n";
        out += "--" + d->boundary + "\r\nContent-Type: ";
        out += hasContentType ? headers.value(QStringLiteral("content-type")).toLatin1() + "\r\n"
                              : QByteArray("text/plain; charset=UTF-8\r\n");
        if (hasTransferEncoding)
            out += "Content-Transfer-Encoding: " + transferEncoding.toLatin1() + "\r\n";
        else if (form != BodyForm::Latin1)
            out += transferEncodingLine(form);
        out += "\r\n";
    }

    switch (form) {
    case BodyForm::Latin1:
        out += latin1Body(d->body, d->lineLengthLimit, d->keepIndent);
        break;
    case BodyForm::QuotedPrintable:
        out += quotedPrintableBody(d->body);
        break;
    case BodyForm::Base64:
        out += base64Body(d->body);
        break;
    }

    if (hasAttachments) {
        for (auto it = d->attachments.cbegin(); it != d->attachments.cend(); ++it) {
            out += "--" + d->boundary + "\r\n";
            out += encodeMailHeader(QStringLiteral("Content-Disposition"),
                                    QFileInfo(it.key()).fileName(),
                                    QStringLiteral("attachment; filename="));
            out += it.value().toMimePart();
        }
        out += "--" + d->boundary + "--\r\n";
    }
    return out;
}
