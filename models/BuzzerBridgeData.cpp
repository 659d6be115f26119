/*
 * Keeps a buzzer's adapter number and ring state in a private object that the AbstractBridgeData
 * base takes over; getters read it through d(), and setters pass the field, the new value and the
 * change signal to helpers of the private class.
 */
#include "BuzzerBridgeData.h"

#include "BuzzerBridgeDataPrivate.h"

namespace Models {

BuzzerBridgeData::BuzzerBridgeData(QObject *parent)
    : BuzzerBridgeData(std::make_unique<BuzzerBridgeDataPrivate>(), parent)
{}

BuzzerBridgeData::BuzzerBridgeData(std::unique_ptr<BuzzerBridgeDataPrivate> d, QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

BuzzerBridgeDataPrivate *BuzzerBridgeData::d() const
{
    // The downcast holds because both constructors hand the base a BuzzerBridgeDataPrivate.
    return static_cast<BuzzerBridgeDataPrivate *>(bridgeData());
}

int BuzzerBridgeData::adapterID() const
{
    return d()->adapterID;
}

void BuzzerBridgeData::setAdapterID(int value)
{
    BuzzerBridgeDataPrivate::assign(this, d()->adapterID, value,
                                    &BuzzerBridgeData::adapterIDChanged);
}

bool BuzzerBridgeData::ringStatus() const
{
    return d()->ringStatus;
}

void BuzzerBridgeData::setRingStatus(bool value)
{
    BuzzerBridgeDataPrivate::assignAndSignal(this, d()->ringStatus, value,
                                             &BuzzerBridgeData::ringStatusChanged);
}

} // namespace Models
