/*
 * Declares a command with four properties: the array to change, its name and its two cache
 * settings. They have no order of their own, but all must be set before the command is valid.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class PackageVDConfigPrivate;

// Renames an array and sets its caches.
class PackageVDConfig : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY IDChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPdCache NOTIFY pdCacheChanged)
    Q_PROPERTY(EnumTypes::VDCacheType vdCache READ vdCache WRITE setVdCache NOTIFY vdCacheChanged)

public:
    explicit PackageVDConfig(QObject *parent = nullptr);

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    QString name() const;
    void setName(const QString &name);
    EnumTypes::PDCacheType pdCache() const;
    void setPdCache(EnumTypes::PDCacheType pdCache);
    EnumTypes::VDCacheType vdCache() const;
    void setVdCache(EnumTypes::VDCacheType vdCache);

signals:
    // Property names and signals are matched by exact spelling, so the capitals in IDChanged must
    // stay the same as in the NOTIFY clause.
    void IDChanged(int value);
    void nameChanged(const QString &value);
    // Concerns the cache of the disks, while vdCacheChanged concerns that of the array; each fires
    // on its own.
    void pdCacheChanged(EnumTypes::PDCacheType value);
    void vdCacheChanged(EnumTypes::VDCacheType value);

private:
    Q_DECLARE_PRIVATE(PackageVDConfig)
};

} // namespace Commands
