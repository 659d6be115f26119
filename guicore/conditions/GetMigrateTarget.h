/*
 * Offers the migration question as Qt properties, so that bindings can set the array, disks and
 * level and follow the sizes. The inputs have setters; the parity number and the sizes can only be
 * read, since the first follows from RAID and the others come from an answer.
 */
#pragma once

#include "AbstractCondition.h"
#include "EnumTypes.h"

#include <QList>

namespace Conditions {

// A forward declaration is enough here, which keeps the stored fields out of this header.
class GetMigrateTargetPrivate;

// Asks what migrating the array ID to the RAID level over the disks would yield: available,
// backup and unused capacity, in bytes (the answer's KiB multiplied by 1024).
class GetMigrateTarget : public AbstractCondition
{
    Q_OBJECT
    Q_PROPERTY(QList<int> Disks READ Disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(int ID READ ID WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType RAID READ RAID WRITE setRAID NOTIFY RAIDChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(qulonglong available READ available NOTIFY availableChanged)
    Q_PROPERTY(qulonglong backup READ backup NOTIFY backupChanged)
    Q_PROPERTY(qulonglong unused READ unused NOTIFY unusedChanged)

public:
    explicit GetMigrateTarget(QObject *parent = nullptr);

    // -1 until an array is set.
    int ID() const;
    void setID(int id);
    QList<int> Disks() const;
    void setDisks(const QList<int> &disks);
    EnumTypes::RAIDType RAID() const;
    void setRAID(EnumTypes::RAIDType raid);
    // Computed from the current level at each call; -1 makes the request invalid.
    int parityNumber() const;
    qulonglong available() const;
    qulonglong backup() const;
    qulonglong unused() const;

signals:
    void disksChanged(const QList<int> &value);
    void idChanged(int value);
    void RAIDChanged(EnumTypes::RAIDType value);
    void parityNumberChanged(int value);
    // The three size signals follow every accepted answer, changed or not, whereas the input
    // signals need a real change.
    void availableChanged(qulonglong value);
    void backupChanged(qulonglong value);
    void unusedChanged(qulonglong value);

private:
    Q_DECLARE_PRIVATE(GetMigrateTarget)
};

} // namespace Conditions
