/*
 * Keeps a flag telling whether the current adapter's buzzer sounds. A repeating timer, adapter
 * changes and incoming events all end in forceUpdate(), which queries the bridge and publishes the
 * result. Triggers other than the timer restart it first, so the next poll comes a full interval
 * after the latest of them.
 */
#include "AdapterBuzzerRingStatusDetectionHelper.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "BuzzerBridgeData.h"
#include "NotificationReceiver.h"
#include "OEMCommand.h"

#include <QTimer>

namespace Helpers {

AdapterBuzzerRingStatusDetectionHelper::AdapterBuzzerRingStatusDetectionHelper(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    auto *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
    connect(adapters, &Models::AdapterListModel::currentItemChanged, this,
            &AdapterBuzzerRingStatusDetectionHelper::updateStatus);
    connect(NotificationReceiver::instance(nullptr, nullptr),
            &NotificationReceiver::rawEventsReceived, this,
            &AdapterBuzzerRingStatusDetectionHelper::updateStatus);
    connect(adapters, &Models::AdapterListModel::newAdapterSelected, this,
            &AdapterBuzzerRingStatusDetectionHelper::activateAndForceUpdate);
    connect(m_timer, &QTimer::timeout, this, &AdapterBuzzerRingStatusDetectionHelper::forceUpdate);
    m_timer->setInterval(DefaultIntervalMs);
    m_timer->start();
    // Gives the flag a real value at once instead of after the first interval.
    forceUpdate();
}

AdapterBuzzerRingStatusDetectionHelper::~AdapterBuzzerRingStatusDetectionHelper()
{
    m_timer->stop();
    m_timer->disconnect();
}

bool AdapterBuzzerRingStatusDetectionHelper::enabled() const
{
    return m_enabled;
}

void AdapterBuzzerRingStatusDetectionHelper::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    m_timer->start();
    forceUpdate();
}

bool AdapterBuzzerRingStatusDetectionHelper::buzzerRingingNow() const
{
    return m_buzzerRingingNow;
}

int AdapterBuzzerRingStatusDetectionHelper::interval() const
{
    return m_timer->interval();
}

void AdapterBuzzerRingStatusDetectionHelper::setInterval(int ms)
{
    // Also restarts the countdown, but does not query: the next poll comes ms from now.
    m_timer->start(ms);
}

// Only sends the request; the ringing flag keeps its value until a later forceUpdate() reads the
// new state.
void AdapterBuzzerRingStatusDetectionHelper::muteAlarm()
{
    Commands::OEMCommand command;
    command.setOemID(0);
    command.setOemType(EnumTypes::OEM_UserRequest);
    command.setOemValue(EnumTypes::OEMValue_UserReqBuzzOff);
    Bridge::sendCommand(&command);
    Models::AdapterListModel::instance(nullptr, nullptr)->extendCurrentItem();
}

void AdapterBuzzerRingStatusDetectionHelper::updateStatus()
{
    // With an interval of 5000 ms, an event 3000 ms after the last poll queries now and moves the
    // next poll to 8000.
    m_timer->start();
    forceUpdate();
}

void AdapterBuzzerRingStatusDetectionHelper::forceUpdate()
{
    const Models::AdapterItem::Ptr adapter =
            Models::AdapterListModel::instance(nullptr, nullptr)->currentItemPtr();
    // No adapter, no audible alarm support, no active alarm and an unreadable answer all count as
    // not ringing.
    bool ringing = false;
    // The bridge is queried only when all three checks pass; the null test must come first.
    if (adapter && adapter->supportAudibleAlarm() && adapter->alarmStatus()) {
        Models::BuzzerBridgeData buzzer;
        if (buzzer.parseXml(Bridge::getSingleInfo(Bridge::SingleInfo_Buzzer, adapter->serial())))
            ringing = buzzer.ringStatus();
        else
            Models::logListError("Can't parse data!");
    }
    m_buzzerRingingNow = ringing;
    // Emitted after every query, even with the same value, so a handler must not take it for a
    // change.
    emit buzzerRingingNowChanged();
}

void AdapterBuzzerRingStatusDetectionHelper::activateAndForceUpdate()
{
    // When already enabled, a newly selected adapter causes no query through this path.
    if (m_enabled)
        return;
    m_enabled = true;
    emit enabledChanged();
    m_timer->start();
    forceUpdate();
}

} // namespace Helpers
