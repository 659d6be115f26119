#pragma once

#include "MailAttachment.h"

#include <QByteArray>
#include <QMap>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class MailMessagePrivate;

// One e-mail: sender, recipients by kind, subject, plain-text body, extra headers (stored and
// written under lower-cased names), attachments keyed by file name. toMimeText() renders the text
// an SMTP client writes after DATA, every line dot-stuffed. Bcc recipients are never rendered.
// The multipart boundary is generated at the first rendering with attachments and kept; a message
// is not rendered from two threads at once.
class MailMessage
{
public:
    enum RecipientType { To = 0, Cc = 1, Bcc = 2 };

    MailMessage();
    MailMessage(const MailMessage &other);
    MailMessage &operator=(const MailMessage &other);
    ~MailMessage();

    QString sender() const;
    void setSender(const QString &sender);

    QStringList recipients(RecipientType type) const;
    void setRecipients(RecipientType type, const QStringList &recipients);
    void addRecipient(const QString &recipient, RecipientType type = To);

    QString subject() const;
    void setSubject(const QString &subject);

    QString body() const;
    void setBody(const QString &body);

    QString header(const QString &name) const;
    void setHeader(const QString &name, const QString &value);
    void removeHeader(const QString &name);
    QMap<QString, QString> headers() const;

    QMap<QString, MailAttachment> attachments() const;
    void setAttachment(const QString &fileName, const MailAttachment &attachment);
    void removeAttachment(const QString &fileName);

    QByteArray boundary() const;
    void setBoundary(const QByteArray &boundary);

    // Word-wrap width of a body sent as Latin-1 text; 78 by default.
    int lineLengthLimit() const;
    void setLineLengthLimit(int limit);

    // Whether a wrapped Latin-1 body line repeats the indentation of the line it continues;
    // off by default.
    bool keepIndent() const;
    void setKeepIndent(bool keep);

    QByteArray toMimeText() const;

private:
    QSharedDataPointer<MailMessagePrivate> d;
};
