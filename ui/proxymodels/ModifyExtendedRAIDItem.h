#pragma once

#include "ExtendedRAIDItem.h"

#include <QList>

namespace ProxyModels {

// One level a two-bay array may change to: whether the device accepts the change, the disks the
// array would use and a capacity per entry as the device reports it.
class ModifyExtendedRAIDItem : public ExtendedRAIDItem
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QList<int> diskList READ diskList WRITE setDiskList NOTIFY diskListChanged)
    Q_PROPERTY(QList<qreal> capacityList READ capacityList WRITE setCapacityList NOTIFY
                       capacityListChanged)

public:
    explicit ModifyExtendedRAIDItem(QObject *parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);
    QList<int> diskList() const;
    void setDiskList(const QList<int> &diskList);
    QList<qreal> capacityList() const;
    void setCapacityList(const QList<qreal> &capacityList);

signals:
    void enabledChanged();
    void diskListChanged();
    void capacityListChanged();

private:
    bool m_enabled = false;
    QList<int> m_diskList;
    QList<qreal> m_capacityList;
};

} // namespace ProxyModels
