/*
 * Declares the command that creates an array, with its settings as Qt properties that a view can
 * bind to. The setters change private state and report it by signal, and one setter may cause the
 * signals of other properties: setRaid can also emit parityNumberChanged and initTypeChanged.
 * Validity and the request text are worked out from that state in the private class.
 */
#pragma once

#include "AbstractCommand.h"

#include <QList>

namespace Commands {

// Defined in the .cpp file, so fields can be added there without changing this header. The name
// must stay the class name plus Private, which Q_DECLARE_PRIVATE relies on.
class CreatePackageVDPrivate;

// Creates an array over the given disks. Setting raid to RAID 0 forces initType to Init_Quick,
// and while RAID 0 is in force any initType set is stored as Init_Quick. parityNumber follows
// raid. With sortAssignedDrives the request lists the even disk ids ascending, then the odd ones
// ascending; the disks property keeps its order.
class CreatePackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(EnumTypes::InitType initType READ initType WRITE setInitType NOTIFY initTypeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int parityNumber READ parityNumber NOTIFY parityNumberChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPdCache NOTIFY pdCacheChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)
    Q_PROPERTY(EnumTypes::RoundingSchemeType roundingScheme READ roundingScheme WRITE
                       setRoundingScheme NOTIFY roundingSchemeChanged)
    Q_PROPERTY(bool spare READ spare WRITE setSpare NOTIFY spareChanged)
    Q_PROPERTY(int spareDiskID READ spareDiskID WRITE setSpareDiskID NOTIFY spareDiskIDChanged)
    Q_PROPERTY(EnumTypes::StripeSizeType stripeSize READ stripeSize WRITE setStripeSize NOTIFY
                       stripeSizeChanged)
    Q_PROPERTY(bool sortAssignedDrives READ sortAssignedDrives WRITE setSortAssignedDrives NOTIFY
                       sortAssignedDrivesChanged)

public:
    explicit CreatePackageVD(QObject *parent = nullptr);

    QList<int> disks() const;
    void setDisks(const QList<int> &disks);
    EnumTypes::InitType initType() const;
    // The value read back may differ from the one passed in, as RAID 0 overrides it.
    void setInitType(EnumTypes::InitType initType);
    QString name() const;
    void setName(const QString &name);
    // Has no setter; it is looked up from the RAID level at each call.
    int parityNumber() const;
    EnumTypes::PDCacheType pdCache() const;
    void setPdCache(EnumTypes::PDCacheType pdCache);
    EnumTypes::RAIDType raid() const;
    void setRaid(EnumTypes::RAIDType raid);
    EnumTypes::RoundingSchemeType roundingScheme() const;
    void setRoundingScheme(EnumTypes::RoundingSchemeType roundingScheme);
    bool spare() const;
    void setSpare(bool spare);
    int spareDiskID() const;
    // Setting an id does not turn the spare on; setSpare has to be called as well.
    void setSpareDiskID(int spareDiskID);
    EnumTypes::StripeSizeType stripeSize() const;
    void setStripeSize(EnumTypes::StripeSizeType stripeSize);
    bool sortAssignedDrives() const;
    void setSortAssignedDrives(bool sortAssignedDrives);

signals:
    void disksChanged(const QList<int> &value);
    void initTypeChanged(EnumTypes::InitType value);
    void nameChanged(const QString &value);
    void parityNumberChanged(int value);
    void pdCacheChanged(EnumTypes::PDCacheType value);
    void raidChanged(EnumTypes::RAIDType value);
    void roundingSchemeChanged(EnumTypes::RoundingSchemeType value);
    void spareChanged(bool value);
    void spareDiskIDChanged(int value);
    void stripeSizeChanged(EnumTypes::StripeSizeType value);
    // Carries no value, unlike the other signals here, so a slot must read sortAssignedDrives().
    void sortAssignedDrivesChanged();

private:
    Q_DECLARE_PRIVATE(CreatePackageVD)
};

} // namespace Commands
