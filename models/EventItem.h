#pragma once

#include "EventBridgeData.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>

namespace Models {

class EventItemPrivate;
struct EventItemRecord;

// One row of the event list: the event record plus the name of the adapter it came from, and the
// texts the notification pages show. The texts are computed afresh on every read, in the
// language in force; the text tables behind them are kept per language (TextTableCache). The stored
// form is the event record's followed by the adapter description, under the event record's type
// identifier and version.
class EventItem : public EventBridgeData
{
    Q_OBJECT
    Q_PROPERTY(QString adapterDescription READ adapterDescription WRITE setAdapterDescription NOTIFY
                       adapterDescriptionChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY dateTimeChanged)
    Q_PROPERTY(QString dateTimeElapsedString READ dateTimeElapsedString NOTIFY
                       dateTimeElapsedStringChanged)

public:
    using Ptr = std::shared_ptr<EventItem>;

    explicit EventItem(QObject *parent = nullptr);

    // The row's fields as plain data, and a new row holding them (no signal is emitted).
    EventItemRecord record() const;
    static Ptr fromRecord(const EventItemRecord &record);

    QString adapterDescription() const;
    void setAdapterDescription(const QString &value);

    // The event's text from the event-text table of its class with its placeholders filled:
    // the adapter, array or device name by class, then the event's parameters in order.
    QString description() const;
    // The same with the event-text table of the event's class given (RangeModel's
    // eventDescriptions of evtClass).
    QString description(const QMap<int, QString> &table) const;
    // The name of the device the event came from.
    QString source() const;
    // timeStamp (seconds since the epoch) as local date and time.
    QDateTime dateTime() const;
    // "<n> seconds ago" up to "<n> days ago" against SystemClock; "just now" for a time in the
    // future or beyond 32 bits.
    QString dateTimeElapsedString() const;

    // Whether the event-text table of the event's class has an entry for its code.
    bool isKnownEvent() const;

signals:
    void adapterDescriptionChanged();
    void descriptionChanged();
    void sourceChanged();
    void dateTimeChanged();
    void dateTimeElapsedStringChanged();
    void dateTimeStringChanged();

private:
    EventItemPrivate *d() const;
};

} // namespace Models
