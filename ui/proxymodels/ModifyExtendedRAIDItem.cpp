/*
 * Holds the values behind one selectable RAID level. Each setter compares, stores and then
 * signals, in that order, so a handler that reads the getter sees the new value and refilling with
 * equal data stays silent.
 */
#include "ModifyExtendedRAIDItem.h"

namespace ProxyModels {

ModifyExtendedRAIDItem::ModifyExtendedRAIDItem(QObject *parent)
    : ExtendedRAIDItem(parent)
{}

bool ModifyExtendedRAIDItem::enabled() const
{
    return m_enabled;
}

void ModifyExtendedRAIDItem::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

QList<int> ModifyExtendedRAIDItem::diskList() const
{
    return m_diskList;
}

void ModifyExtendedRAIDItem::setDiskList(const QList<int> &diskList)
{
    // The comparison includes order: {1, 2} replaced by {2, 1} counts as a change.
    if (m_diskList == diskList)
        return;
    m_diskList = diskList;
    emit diskListChanged();
}

QList<qreal> ModifyExtendedRAIDItem::capacityList() const
{
    return m_capacityList;
}

void ModifyExtendedRAIDItem::setCapacityList(const QList<qreal> &capacityList)
{
    if (m_capacityList == capacityList)
        return;
    m_capacityList = capacityList;
    emit capacityListChanged();
}

} // namespace ProxyModels
