#include "MailAttachment.h"

#include "Log.h"
#include "MailHeader.h"

#include <QBuffer>
#include <QIODevice>
#include <QPointer>
#include <QSharedData>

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
    QByteArray part = "Content-Type: " + d->contentType.toLatin1() +
                      "\r\nContent-Transfer-Encoding: base64\r\n";
    for (auto it = d->headers.cbegin(); it != d->headers.cend(); ++it)
        part += encodeMailHeader(it.key(), it.value());
    part += "\r\n";
    const QByteArray data = rawData();
    for (int i = 0; i < data.size(); i += 57)
        part += data.mid(i, 57).toBase64() + "\r\n";
    return part;
}
