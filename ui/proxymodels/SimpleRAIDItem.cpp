/*
 * Holds the label, description and level value of one choice as notifying properties, and supplies
 * the fixed text on disk counts per level. The text function is static and touches no item, so
 * setType leaves the description as it is and the two must be set separately.
 */
#include "SimpleRAIDItem.h"

namespace ProxyModels {

SimpleRAIDItem::SimpleRAIDItem(QObject *parent)
    : QObject(parent)
{}

QString SimpleRAIDItem::minimumDisksText(EnumTypes::RAIDType type)
{
    switch (type) {
    case EnumTypes::RAID_0:
        return QObject::tr("Minimum 2 hard drives.");
    case EnumTypes::RAID_1:
        return QObject::tr("2 hard drives required.");
    case EnumTypes::RAID_5:
        return QObject::tr("Minimum 3 hard drives.");
    case EnumTypes::RAID_6:
    case EnumTypes::RAID_10:
        return QObject::tr("Minimum 4 hard drives.");
    // RAID 50 and 60 stripe over at least two RAID 5 or RAID 6 groups, hence 2 x 3 = 6 and 2 x 4 =
    // 8 disks.
    case EnumTypes::RAID_50:
        return QObject::tr("Minimum 6 hard drives.");
    case EnumTypes::RAID_60:
        return QObject::tr("Minimum 8 hard drives.");
    default:
        return QString();
    }
}

QString SimpleRAIDItem::label() const
{
    return m_label;
}

void SimpleRAIDItem::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

QString SimpleRAIDItem::description() const
{
    return m_description;
}

void SimpleRAIDItem::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

EnumTypes::RAIDType SimpleRAIDItem::type() const
{
    return m_type;
}

void SimpleRAIDItem::setType(EnumTypes::RAIDType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

} // namespace ProxyModels
