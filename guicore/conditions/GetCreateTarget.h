#pragma once

#include "AbstractCondition.h"
#include "EnumTypes.h"

#include <QList>

namespace Conditions {

class GetCreateTargetPrivate;

// Asks what an array of the RAID level over the disks would yield: available, backup and unused
// capacity, in bytes (the answer's KiB multiplied by 1024).
class GetCreateTarget : public AbstractCondition
{
    Q_OBJECT
    Q_PROPERTY(QList<int> Disks READ Disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(EnumTypes::RAIDType RAID READ RAID WRITE setRAID NOTIFY RAIDChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(qulonglong available READ available NOTIFY availableChanged)
    Q_PROPERTY(qulonglong backup READ backup NOTIFY backupChanged)
    Q_PROPERTY(qulonglong unused READ unused NOTIFY unusedChanged)

public:
    explicit GetCreateTarget(QObject *parent = nullptr);

    QList<int> Disks() const;
    void setDisks(const QList<int> &disks);
    EnumTypes::RAIDType RAID() const;
    void setRAID(EnumTypes::RAIDType raid);
    int parityNumber() const;
    qulonglong available() const;
    qulonglong backup() const;
    qulonglong unused() const;

signals:
    void disksChanged(const QList<int> &value);
    void RAIDChanged(EnumTypes::RAIDType value);
    void parityNumberChanged(int value);
    void availableChanged(qulonglong value);
    void backupChanged(qulonglong value);
    void unusedChanged(qulonglong value);

private:
    Q_DECLARE_PRIVATE(GetCreateTarget)
};

} // namespace Conditions
