/*
 * Builds the JSON body of an outgoing notification and turns the service's JSON replies into value
 * objects. The byte overloads decode the document and, for errors and status entries, hand its
 * object to the overload that reads the members. Reply classes parse within their constructors and
 * drop the result, so an unreadable body shows only as members left at their defaults. The error
 * classes keep the old value of an optional member that is absent, whereas a status entry
 * overwrites all its members.
 */
#include "MailServerTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVariant>

namespace NolvaREST {

namespace {

// The maps hold only text, so numbers too go out as JSON strings: 5 is written as "5".
QJsonObject toObject(const QMap<QString, QString> &values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

SendMessageData::~SendMessageData() = default;

// Appends without looking for the address, so one added twice gets two entries in "to", in the
// order of the calls.
void SendMessageData::addRecipient(const QString &address, const QString &language)
{
    m_recipients.append(qMakePair(address, language));
}

QByteArray SendMessageData::serialize() const
{
    QJsonArray to;
    for (const auto &recipient : m_recipients)
        to.append(QJsonObject{{QStringLiteral("e"), recipient.first},
                              {QStringLiteral("l"), recipient.second}});

    QJsonObject object;
    object.insert(QStringLiteral("to"), to);
    object.insert(QStringLiteral("event_id"), m_eventId);
    object.insert(QStringLiteral("product_name"), m_productName);
    object.insert(QStringLiteral("install_id"), m_installId);
    // The other members are written even when empty; this one alone may be absent.
    if (!m_serialNumber.isEmpty())
        object.insert(QStringLiteral("serial_number"), m_serialNumber);
    object.insert(QStringLiteral("vendor"), m_vendor);
    object.insert(QStringLiteral("hostname"), m_hostName);
    // ISO text without milliseconds; a date that was never set is invalid and gives an empty
    // string.
    object.insert(QStringLiteral("product_date"), m_productDate.toString(Qt::ISODate));
    // The JSON type of "common" depends on the data. Item names only group and sort and are not
    // written: items "2" and "10" come out with "10" first, as the keys compare as text.
    if (m_items.isEmpty()) {
        object.insert(QStringLiteral("common"), toObject(m_common));
    } else {
        QJsonArray items;
        for (const auto &item : m_items)
            items.append(toObject(item));
        object.insert(QStringLiteral("common"), items);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

AbstractError::~AbstractError() = default;

bool AbstractError::parse(const QJsonObject &object)
{
    if (!object.contains(QStringLiteral("error")))
        return false;
    // Going through QVariant keeps a numeric error as well: 5 becomes "5", where a plain
    // toString() would give an empty text.
    m_error = object.value(QStringLiteral("error")).toVariant().toString();
    return true;
}

bool AbstractError::parse(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull())
        return false;
    // The call is virtual, so bytes given to a derived error reach its own override. An array
    // document yields an empty object here, which is refused for want of "error".
    return parse(document.object());
}

bool JobError::parse(const QJsonObject &object)
{
    if (!AbstractError::parse(object))
        return false;
    // An absent code leaves the initial -1, while a code sent as text gives 0, since toInt()
    // converts numbers only.
    if (object.contains(QStringLiteral("error_code")))
        m_errorCode = object.value(QStringLiteral("error_code")).toInt();
    if (object.contains(QStringLiteral("email")))
        m_email = object.value(QStringLiteral("email")).toString();
    return true;
}

GeneralResponseError::GeneralResponseError(const QByteArray &body, int httpStatus)
    : m_httpStatus(httpStatus)
{
    // The member defaults are already set at this point, so what parse() stores is not overwritten
    // by them afterwards.
    parse(body);
}

bool GeneralResponseError::parse(const QJsonObject &object)
{
    if (!AbstractError::parse(object))
        return false;
    if (object.contains(QStringLiteral("error_code")))
        m_errorCode = object.value(QStringLiteral("error_code")).toInt();
    // Unlike the code above, the delay may come as a number or as text: 30 and "30" both give 30.
    if (object.contains(QStringLiteral("delay")))
        m_delay = object.value(QStringLiteral("delay")).toVariant().toInt();
    return true;
}

SendMessageResponse::SendMessageResponse(const QByteArray &body)
{
    parse(body);
}

SendMessageResponse::~SendMessageResponse() = default;

bool SendMessageResponse::parse(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return false;
    // Cleared only once the body has proved readable, so a failed parse leaves the earlier lists
    // in place.
    m_errors.clear();
    m_emails.clear();
    const QJsonObject object = document.object();
    if (object.contains(QStringLiteral("job_id")))
        m_jobId = object.value(QStringLiteral("job_id")).toString();
    if (object.contains(QStringLiteral("error_list"))) {
        for (const QJsonValue &value : object.value(QStringLiteral("error_list")).toArray()) {
            JobError error;
            // An entry without "error", or one that is no object at all, is dropped from the list.
            if (error.parse(value.toObject()))
                m_errors.append(error);
        }
    }
    if (object.contains(QStringLiteral("email_list"))) {
        for (const QJsonValue &value : object.value(QStringLiteral("email_list")).toArray()) {
            const QJsonObject entry = value.toObject();
            // Nothing is filtered here: an entry lacking a member still adds a pair, with an empty
            // text in that place.
            m_emails.append(qMakePair(entry.value(QStringLiteral("email")).toString(),
                                      entry.value(QStringLiteral("hash")).toString()));
        }
    }
    return true;
}

StatusData::StatusData(const QJsonObject &object)
{
    parse(object);
}

StatusData::~StatusData() = default;

bool StatusData::parse(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull())
        return false;
    return parse(document.object());
}

// The initial status 4 and id -1 last only until the first parse: an empty object turns both into
// 0.
bool StatusData::parse(const QJsonObject &object)
{
    m_status = object.value(QStringLiteral("status")).toInt();
    m_productId = object.value(QStringLiteral("product_id")).toString();
    m_language = object.value(QStringLiteral("language")).toString();
    m_eventId = object.value(QStringLiteral("event_id")).toString();
    m_installId = object.value(QStringLiteral("install_id")).toString();
    m_productVersion = object.value(QStringLiteral("product_version")).toString();
    // The id is accepted as a number or as text, so 17 and "17" both give 17.
    m_id = object.value(QStringLiteral("id")).toVariant().toLongLong();
    m_callerAddress = object.value(QStringLiteral("caller_ip")).toString();
    m_data = object.value(QStringLiteral("data")).toString();
    m_email = object.value(QStringLiteral("email")).toString();
    m_jobId = object.value(QStringLiteral("job_id")).toString();
    return true;
}

MailStatusResponse::MailStatusResponse(const QByteArray &body)
{
    parse(body);
}

MailStatusResponse::~MailStatusResponse() = default;

bool MailStatusResponse::parse(const QByteArray &body)
{
    // Cleared before decoding, so after an unreadable body the list is empty and holds no entries
    // of an earlier reply.
    m_entries.clear();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return false;
    // Each array element yields an entry, even one that is no object. A document that is an object
    // gives an empty array, hence no entries and a true result.
    for (const QJsonValue &value : document.array())
        m_entries.append(StatusData(value.toObject()));
    return true;
}

} // namespace NolvaREST
