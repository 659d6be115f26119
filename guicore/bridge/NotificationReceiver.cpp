/*
 * Fetches the pending events on a timer or on request and hands them out as lists of XML texts.
 * The public slots restart the timer and then call read, which splits the answer, groups the parts
 * by class and passes each group to emitClass. fetchAllEvents also emits polled afterwards, even
 * when nothing was found. The flag for a first fetch is only passed through to the signals.
 */
#include "NotificationReceiver.h"

#include "Bridge.h"
#include "EnumTypes.h"
#include "EventClassReader.h"
#include "XmlAnswerReader.h"

#include <QTimer>

#include <map>

// The timer is set up but not started here; it runs from the first slot that restarts it.
NotificationReceiver::NotificationReceiver(QQmlEngine *, QJSEngine *)
    : m_timer(new QTimer)
{
    m_timer->setSingleShot(false);
    m_timer->setInterval(5000);
    connect(
            m_timer, &QTimer::timeout, this, [this] { fetchAllEvents(false); },
            Qt::QueuedConnection);
    connect(this, &NotificationReceiver::fetchAllEventsSignal, this,
            &NotificationReceiver::fetchAllEvents, Qt::QueuedConnection);
    connect(this, &NotificationReceiver::setFetchEventIntervalSignal, this,
            &NotificationReceiver::setFetchEventInterval, Qt::QueuedConnection);
}

// The timer has no parent, so it must be deleted here; it is disconnected first so that no further
// timeout reaches this object.
NotificationReceiver::~NotificationReceiver()
{
    m_timer->disconnect();
    m_timer->stop();
    delete m_timer;
}

void NotificationReceiver::newAdapterSelected()
{
    restartFetchTimer();
    read(true);
}

void NotificationReceiver::init()
{
    if (!m_timer->isActive())
        m_timer->start();
    restartFetchTimer();
    read(true);
}

bool NotificationReceiver::restartFetchTimer()
{
    // QTimer::start on a running timer stops it and begins a full interval again.
    m_timer->start();
    return true;
}

bool NotificationReceiver::fetchAllEvents(bool firstFetchForCurrentAdapter)
{
    restartFetchTimer();
    const bool found = read(firstFetchForCurrentAdapter);
    emit polled();
    return found;
}

void NotificationReceiver::setFetchEventInterval(int interval)
{
    m_timer->setInterval(interval);
}

bool NotificationReceiver::read(bool firstFetchForCurrentAdapter)
{
    const QString answer = Bridge::getEvent();
    if (answer.isEmpty())
        return false;

    // The map sorts the groups by class, while each list keeps the answer's order: classes 2, 0, 2
    // give one event for 0, then two for 2.
    std::map<int, QStringList> groups;
    for (const QString &part : XmlAnswerReader::splitElements(answer, QStringLiteral("Event"))) {
        if (part.isEmpty())
            continue;
        // A part that is no event record has no value here and is left out, unlike a record
        // without a class.
        if (const auto evtClass = readEventClass(part))
            groups[*evtClass].append(part);
    }
    if (groups.empty())
        return false;

    QStringList all;
    for (const auto &[evtClass, events] : groups) {
        // Events without a class stay out of the combined list; emitClass then meets no case for
        // them and emits nothing. If no others came, rawEventsReceived is not emitted, yet the
        // read still counts as having found events.
        if (evtClass != EnumTypes::EvtClass_Undefined)
            all.append(events);
        emitClass(evtClass, events, firstFetchForCurrentAdapter);
    }
    if (!all.isEmpty())
        emit rawEventsReceived(all, firstFetchForCurrentAdapter);
    return true;
}

void NotificationReceiver::emitClass(int evtClass, const QStringList &events,
                                     bool firstFetchForCurrentAdapter)
{
    switch (evtClass) {
    case EnumTypes::EvtClass_ADAPTER:
        emit rawAdapterEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_VD:
        emit rawVDEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_HD:
        emit rawHDEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_FLASH:
        emit rawFlashEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_MISC:
        emit rawMiscEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_OEM:
        emit rawOEMEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_INTERNAL_BRIDGE:
        emit rawInternalBridgeEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    case EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE:
        emit rawInternalForceUpdateEventsReceived(events, firstFetchForCurrentAdapter);
        break;
    default:
        break;
    }
}
