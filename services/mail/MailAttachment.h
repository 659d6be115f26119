#pragma once

#include <QByteArray>
#include <QMap>
#include <QSharedDataPointer>
#include <QString>

class QIODevice;
class MailAttachmentPrivate;

// One attached file: a content type ("text/plain" by default), extra headers stored under
// lower-cased names, and a content device. The device is held by a guarded reference (a
// destroyed device reads as no content); an owned device is scheduled for deferred deletion when
// it is replaced or when the last copy of the attachment goes. The device is read once, at the
// first rawData() or rendering, and its bytes are kept in an owned in-memory buffer shared by
// every copy, so one attachment is not rendered from two threads at once.
class MailAttachment
{
public:
    MailAttachment();
    explicit MailAttachment(QIODevice *content, bool ownsContent = false,
                            const QString &contentType = QStringLiteral("text/plain"));
    MailAttachment(const MailAttachment &other);
    MailAttachment &operator=(const MailAttachment &other);
    ~MailAttachment();

    QString contentType() const;
    void setContentType(const QString &contentType);

    QString header(const QString &name) const;
    void setHeader(const QString &name, const QString &value);
    QMap<QString, QString> headers() const;

    QIODevice *content() const;
    void setContent(QIODevice *content, bool ownsContent = false);

    // The content's bytes; empty, with a warning, when there is no content or it cannot be read.
    QByteArray rawData() const;
    // The headers and the base64 body (57-byte pieces, 76 characters a line) as one MIME part.
    QByteArray toMimePart() const;
    // Appends the same bytes as toMimePart() to `out`, without an intermediate copy.
    void appendMimePart(QByteArray &out) const;

private:
    QSharedDataPointer<MailAttachmentPrivate> d;
};

namespace Nolva::MailDetail {
// Appends `size` bytes at `data` in base64 (one stream, padded at its end only), cut into lines
// of `lineChars` characters, each ended by CR LF. Nothing is appended for no bytes.
void appendBase64Lines(QByteArray &out, const char *data, int size, int lineChars);
} // namespace Nolva::MailDetail
