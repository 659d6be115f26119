#pragma once

#include "AbstractCommand.h"

namespace Commands {

class ModifyPackageVDPrivate;

// Asks a native enclosure to change an array to another RAID level.
class ModifyPackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)

public:
    explicit ModifyPackageVD(QObject *parent = nullptr);

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    EnumTypes::RAIDType raid() const;
    void setRaid(EnumTypes::RAIDType raid);

signals:
    void idChanged();
    void raidChanged();

private:
    Q_DECLARE_PRIVATE(ModifyPackageVD)
};

} // namespace Commands
