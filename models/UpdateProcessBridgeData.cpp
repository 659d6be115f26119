/*
 * Gives typed access to the progress values kept in a private object: getters read its fields,
 * while setters pass the field, the new value and the change signal to the same assign step that
 * parsing an answer uses.
 */
#include "UpdateProcessBridgeData.h"

#include "UpdateProcessBridgeDataPrivate.h"

namespace Models {

UpdateProcessBridgeData::UpdateProcessBridgeData(QObject *parent)
    : UpdateProcessBridgeData(std::make_unique<UpdateProcessBridgeDataPrivate>(), parent)
{}

UpdateProcessBridgeData::UpdateProcessBridgeData(std::unique_ptr<UpdateProcessBridgeDataPrivate> d,
                                                 QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

UpdateProcessBridgeDataPrivate *UpdateProcessBridgeData::d() const
{
    // The cast is unchecked. It holds because both constructors hand the base an
    // UpdateProcessBridgeDataPrivate or a class derived from it.
    return static_cast<UpdateProcessBridgeDataPrivate *>(bridgeData());
}

int UpdateProcessBridgeData::percentage() const
{
    return d()->percentage;
}

void UpdateProcessBridgeData::setPercentage(int value)
{
    UpdateProcessBridgeDataPrivate::assign(this, d()->percentage, value,
                                           &UpdateProcessBridgeData::percentageChanged);
}

EnumTypes::ErrorType UpdateProcessBridgeData::lastRet() const
{
    return d()->lastRet;
}

void UpdateProcessBridgeData::setLastRet(EnumTypes::ErrorType value)
{
    UpdateProcessBridgeDataPrivate::assign(this, d()->lastRet, value,
                                           &UpdateProcessBridgeData::lastRetChanged);
}

} // namespace Models
