#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

namespace NolvaREST {

// One notification for the mail-relay service. serialize() writes it as an indented JSON object;
// "serial_number" is left out when empty, and with item values "common" becomes an array of one
// object per item (in key order) in place of the common values.
class SendMessageData
{
public:
    virtual ~SendMessageData();
    virtual QByteArray serialize() const;

    void addRecipient(const QString &address, const QString &language);
    void setEventId(const QString &value) { m_eventId = value; }
    void setProductName(const QString &value) { m_productName = value; }
    void setInstallId(const QString &value) { m_installId = value; }
    void setSerialNumber(const QString &value) { m_serialNumber = value; }
    void setVendor(const QString &value) { m_vendor = value; }
    void setHostName(const QString &value) { m_hostName = value; }
    void setProductDate(const QDateTime &value) { m_productDate = value; }
    void setCommonValue(const QString &key, const QString &value) { m_common.insert(key, value); }
    void setItemValue(const QString &item, const QString &key, const QString &value)
    {
        m_items[item].insert(key, value);
    }

private:
    QVector<QPair<QString, QString>> m_recipients;
    QString m_eventId;
    QString m_productName;
    QString m_installId;
    QString m_serialNumber;
    QString m_vendor;
    QString m_hostName;
    QDateTime m_productDate;
    QMap<QString, QString> m_common;
    QMap<QString, QMap<QString, QString>> m_items;
};

// An error reported by the service: "error" is required.
class AbstractError
{
public:
    virtual ~AbstractError();
    virtual bool parse(const QJsonObject &object);
    // Parses the bytes as a JSON document; false when they are not one.
    bool parse(const QByteArray &json);

    QString error() const { return m_error; }

private:
    QString m_error;
};

class JobError : public AbstractError
{
public:
    using AbstractError::parse;
    bool parse(const QJsonObject &object) override;

    int errorCode() const { return m_errorCode; }
    QString email() const { return m_email; }

private:
    int m_errorCode = -1;
    QString m_email;
};

// A refused request: its HTTP status and, when the body carries them, the service's error,
// error code and the delay in seconds after which it asks to be tried again.
class GeneralResponseError : public AbstractError
{
public:
    GeneralResponseError(const QByteArray &body, int httpStatus);
    using AbstractError::parse;
    bool parse(const QJsonObject &object) override;

    int httpStatus() const { return m_httpStatus; }
    int errorCode() const { return m_errorCode; }
    int delay() const { return m_delay; }

private:
    int m_httpStatus;
    int m_errorCode = -1;
    int m_delay = 0;
};

class SendMessageResponse
{
public:
    explicit SendMessageResponse(const QByteArray &body);
    virtual ~SendMessageResponse();
    // False only when the body is not JSON.
    virtual bool parse(const QByteArray &body);

    QString jobId() const { return m_jobId; }
    QVector<JobError> errors() const { return m_errors; }
    // (address, hash) pairs.
    QList<QPair<QString, QString>> emails() const { return m_emails; }

private:
    QString m_jobId;
    QVector<JobError> m_errors;
    QList<QPair<QString, QString>> m_emails;
};

class StatusData
{
public:
    StatusData() = default;
    explicit StatusData(const QJsonObject &object);
    virtual ~StatusData();
    virtual bool parse(const QByteArray &json);
    // Reads every member; a missing one gives 0 or an empty text.
    virtual bool parse(const QJsonObject &object);

    int status() const { return m_status; }
    QString productId() const { return m_productId; }
    QString language() const { return m_language; }
    QString eventId() const { return m_eventId; }
    QString installId() const { return m_installId; }
    QString productVersion() const { return m_productVersion; }
    qint64 id() const { return m_id; }
    QString callerAddress() const { return m_callerAddress; }
    QString data() const { return m_data; }
    QString email() const { return m_email; }
    QString jobId() const { return m_jobId; }

private:
    int m_status = 4;
    QString m_productId;
    QString m_language;
    QString m_eventId;
    QString m_installId;
    QString m_productVersion;
    qint64 m_id = -1;
    QString m_callerAddress;
    QString m_data;
    QString m_email;
    QString m_jobId;
};

// The body of a job-status reply: a JSON array of status entries.
class MailStatusResponse
{
public:
    explicit MailStatusResponse(const QByteArray &body);
    virtual ~MailStatusResponse();
    virtual bool parse(const QByteArray &body);

    QVector<StatusData> entries() const { return m_entries; }

private:
    QVector<StatusData> m_entries;
};

} // namespace NolvaREST
