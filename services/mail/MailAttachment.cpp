#include "MailAttachment.h"

#include "Log.h"
#include "MailHeader.h"

#include <QBuffer>
#include <QIODevice>
#include <QPointer>
#include <QSharedData>

#include <cstring>

class MailAttachmentPrivate : public QSharedData
{
public:
    MailAttachmentPrivate() = default;
    MailAttachmentPrivate(const MailAttachmentPrivate &other)
        : QSharedData(other)
        , contentType(other.contentType)
        , headers(other.headers)
        , content(other.content)
        , ownsContent(false)
    {
        // A detached copy refers to the same device but never deletes it: the original record
        // keeps ownership.
    }
    ~MailAttachmentPrivate() { releaseContent(); }

    void releaseContent()
    {
        if (ownsContent && content)
            content->deleteLater();
        content.clear();
        ownsContent = false;
    }

    QString contentType = QStringLiteral("text/plain");
    QMap<QString, QString> headers;
    // Replaced by the in-memory buffer on the first read, hence mutable.
    mutable QPointer<QIODevice> content;
    mutable bool ownsContent = false;
};

MailAttachment::MailAttachment()
    : d(new MailAttachmentPrivate)
{}

MailAttachment::MailAttachment(QIODevice *content, bool ownsContent, const QString &contentType)
    : d(new MailAttachmentPrivate)
{
    d->contentType = contentType;
    d->content = content;
    d->ownsContent = ownsContent && content;
}

MailAttachment::MailAttachment(const MailAttachment &other) = default;
MailAttachment &MailAttachment::operator=(const MailAttachment &other) = default;
MailAttachment::~MailAttachment() = default;

QString MailAttachment::contentType() const
{
    return d->contentType;
}

void MailAttachment::setContentType(const QString &contentType)
{
    d->contentType = contentType;
}

QString MailAttachment::header(const QString &name) const
{
    return d->headers.value(name.toLower());
}

void MailAttachment::setHeader(const QString &name, const QString &value)
{
    d->headers.insert(name.toLower(), value);
}

QMap<QString, QString> MailAttachment::headers() const
{
    return d->headers;
}

QIODevice *MailAttachment::content() const
{
    return d->content.data();
}

void MailAttachment::setContent(QIODevice *content, bool ownsContent)
{
    if (content == d->content.data()) {
        d->ownsContent = ownsContent && content;
        return;
    }
    d->releaseContent();
    d->content = content;
    d->ownsContent = ownsContent && content;
}

QByteArray MailAttachment::rawData() const
{
    QIODevice *device = d->content.data();
    if (!device) {
        logWarning() << "MailAttachment::rawData(): Content not set!";
        return QByteArray();
    }
    if (auto *buffer = qobject_cast<QBuffer *>(device))
        return buffer->data();

    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        logWarning() << "MailAttachment::rawData(): Cannot open content for reading";
        return QByteArray();
    }
    QByteArray bytes;
    while (!device->atEnd()) {
        const QByteArray piece = device->read(1024);
        // A device that reports no end but yields nothing (write-only, failed) ends the read.
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    auto *buffer = new QBuffer;
    buffer->setData(bytes);
    if (d->ownsContent)
        device->deleteLater();
    d->content = buffer;
    d->ownsContent = true;
    return bytes;
}

QByteArray MailAttachment::toMimePart() const
{
    QByteArray part;
    appendMimePart(part);
    return part;
}

void MailAttachment::appendMimePart(QByteArray &out) const
{
    out += "Content-Type: ";
    out += d->contentType.toLatin1();
    out += "\r\nContent-Transfer-Encoding: base64\r\n";
    for (auto it = d->headers.cbegin(); it != d->headers.cend(); ++it)
        out += encodeMailHeader(it.key(), it.value());
    out += "\r\n";

    const QByteArray data = rawData();
    // 57 bytes make 76 characters without padding, so encoding the content in one stream and
    // cutting it every 76 characters gives the same lines as encoding 57-byte pieces.
    Nolva::MailDetail::appendBase64Lines(out, data.constData(), data.size(), 76);
}

void Nolva::MailDetail::appendBase64Lines(QByteArray &out, const char *data, int size,
                                          int lineChars)
{
    if (size <= 0)
        return;
    const long long encodedSize = (static_cast<long long>(size) + 2) / 3 * 4;
    const long long lines = (encodedSize + lineChars - 1) / lineChars;
    const int start = out.size();
    out.resize(int(start + encodedSize + 2 * lines));
    char *dst = out.data() + start;

    // The bytes are encoded a chunk at a time so each chunk's encoding is still in cache while it
    // is cut; chunks of whole 3-byte groups encode as the same characters as the whole stream.
    constexpr int chunkBytes = 3 * 8192;
    int column = 0;
    for (int offset = 0; offset < size; offset += chunkBytes) {
        const int chunkSize = qMin(chunkBytes, size - offset);
        const QByteArray encoded = QByteArray::fromRawData(data + offset, chunkSize).toBase64();
        const char *src = encoded.constData();
        int left = encoded.size();
        while (left > 0) {
            const int len = qMin(lineChars - column, left);
            memcpy(dst, src, size_t(len));
            dst += len;
            src += len;
            left -= len;
            column += len;
            if (column == lineChars) {
                *dst++ = '\r';
                *dst++ = '\n';
                column = 0;
            }
        }
    }
    if (column > 0) {
        *dst++ = '\r';
        *dst++ = '\n';
    }
}
