/*
 * Declares the command that migrates an array, with the array, the new RAID level and the disks as
 * settable properties and the parity number as a read-only one derived from the level.
 */
#pragma once

#include "AbstractCommand.h"

#include <QList>

namespace Commands {

class MigratePackageVDPrivate;

// Migrates an array to another RAID level and set of disks.
class MigratePackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)

public:
    explicit MigratePackageVD(QObject *parent = nullptr);

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    EnumTypes::RAIDType raid() const;
    // Emits parityNumberChanged as well as raidChanged when the level differs from the stored one.
    void setRaid(EnumTypes::RAIDType raid);
    QList<int> disks() const;
    void setDisks(const QList<int> &disks);
    int parityNumber() const;

signals:
    void idChanged(int value);
    void raidChanged(EnumTypes::RAIDType value);
    void disksChanged(const QList<int> &value);
    void parityNumberChanged(int value);

private:
    Q_DECLARE_PRIVATE(MigratePackageVD)
};

} // namespace Commands
