/*
 * Collects the settings of a new array and writes them as a CreatePackageVD request. The setters
 * store into the private object and signal changes; isValid judges the combination, and toXml
 * writes it with two derived values: the parity number, worked out from the RAID level, and the
 * disk list, put in order by requestDisks. RAID 0 is tied to quick initialisation in three places,
 * setRaid, setInitType and isValid, which must be kept in step.
 */
#include "CreatePackageVD.h"
#include "AbstractCommandPrivate.h"
#include "ParityNumber.h"

#include <algorithm>

namespace Commands {

class CreatePackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;
    QList<int> requestDisks() const;

    QString name;
    // Has no usable default: the command stays invalid until a level is set, as it does until
    // there are a name and disks.
    int raid = EnumTypes::RAID_Undefined;
    int roundingScheme = EnumTypes::RoundingScheme_1G;
    bool spare = false;
    // Matters to isValid when spare is true, but is written to the request in both cases.
    int spareDiskID = 0;
    QList<int> disks;
    int stripeSize = EnumTypes::StripeSize_256;
    int pdCache = EnumTypes::PDCache_Enable;
    int initType = EnumTypes::Init_BackGround;
    bool sortAssignedDrives = false;
};

bool CreatePackageVDPrivate::isValid() const
{
    // A level for which raidParityNumber gives -1 is refused, since that number goes into the
    // request. The spare disk is tested last and just when a spare is wanted: spare false with
    // spareDiskID -1 passes, spare true with -1 fails.
    return raid != EnumTypes::RAID_Undefined && raidParityNumber(raid) != -1 &&
           (raid != EnumTypes::RAID_0 || initType == EnumTypes::Init_Quick) && !name.isEmpty() &&
           !disks.isEmpty() && stripeSize != EnumTypes::StripeSize_Undefined &&
           pdCache != EnumTypes::PDCache_Undefined && initType != EnumTypes::Init_Undefined &&
           (!spare || spareDiskID >= 0);
}

QList<int> CreatePackageVDPrivate::requestDisks() const
{
    if (!sortAssignedDrives)
        return disks;
    // Sorts a copy, so the disks property keeps the caller's order. Ids 5, 2, 3, 8 are sent as 2,
    // 8, 3, 5; duplicates stay in the list.
    QList<int> sorted = disks;
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) {
        // Compared with 0 rather than 1 because the remainder of a negative odd number is -1 in
        // C++.
        const bool aOdd = a % 2 != 0;
        const bool bOdd = b % 2 != 0;
        // With different parity, a comes first exactly when b is the odd one: for 8 and 3 this
        // gives true, for 3 and 8 false. Equal ids give false, as std::sort requires.
        return aOdd != bOdd ? bOdd : a < b;
    });
    return sorted;
}

QString CreatePackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("CreatePackageVD"), [this](QXmlStreamWriter &writer) {
        using namespace XmlRequestWriter;
        writeList(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                  QVariant::fromValue(requestDisks()));
        writeValue(writer, QStringLiteral("InitType"), enumVariant<EnumTypes::InitType>(initType));
        writeValue(writer, QStringLiteral("Name"), QVariant(name));
        // Worked out again from raid here and in parityNumber(), so there is no stored copy that
        // could fall out of step.
        writeValue(writer, QStringLiteral("ParityNumber"), QVariant(raidParityNumber(raid)));
        writeValue(writer, QStringLiteral("PDCache"), enumVariant<EnumTypes::PDCacheType>(pdCache));
        writeValue(writer, QStringLiteral("RAID"), enumVariant<EnumTypes::RAIDType>(raid));
        writeValue(writer, QStringLiteral("RoundingScheme"),
                   enumVariant<EnumTypes::RoundingSchemeType>(roundingScheme));
        writeValue(writer, QStringLiteral("Spare"), QVariant(spare));
        writeValue(writer, QStringLiteral("SpareDiskID"), QVariant(spareDiskID));
        writeValue(writer, QStringLiteral("StripeSize"),
                   enumVariant<EnumTypes::StripeSizeType>(stripeSize));
    });
}

CreatePackageVD::CreatePackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<CreatePackageVDPrivate>(), parent)
{}

QList<int> CreatePackageVD::disks() const
{
    Q_D(const CreatePackageVD);
    return d->disks;
}

void CreatePackageVD::setDisks(const QList<int> &disks)
{
    Q_D(CreatePackageVD);
    // The comparison takes order into account: 1, 2 replaced by 2, 1 counts as a change, and it
    // alters the request when sorting is off.
    if (d->disks == disks)
        return;
    d->disks = disks;
    emit disksChanged(disks);
}

EnumTypes::InitType CreatePackageVD::initType() const
{
    Q_D(const CreatePackageVD);
    return static_cast<EnumTypes::InitType>(d->initType);
}

void CreatePackageVD::setInitType(EnumTypes::InitType initType)
{
    Q_D(CreatePackageVD);
    // The substitution comes before the comparison, so under RAID 0 a request for Init_BackGround
    // becomes Init_Quick, matches what is stored and returns without a signal. A view that shows
    // the rejected choice must read initType() again.
    const int value = d->raid == EnumTypes::RAID_0 ? EnumTypes::Init_Quick : initType;
    if (d->initType == value)
        return;
    d->initType = value;
    emit initTypeChanged(static_cast<EnumTypes::InitType>(value));
}

QString CreatePackageVD::name() const
{
    Q_D(const CreatePackageVD);
    return d->name;
}

void CreatePackageVD::setName(const QString &name)
{
    Q_D(CreatePackageVD);
    if (d->name == name)
        return;
    d->name = name;
    emit nameChanged(name);
}

int CreatePackageVD::parityNumber() const
{
    Q_D(const CreatePackageVD);
    return raidParityNumber(d->raid);
}

EnumTypes::PDCacheType CreatePackageVD::pdCache() const
{
    Q_D(const CreatePackageVD);
    return static_cast<EnumTypes::PDCacheType>(d->pdCache);
}

void CreatePackageVD::setPdCache(EnumTypes::PDCacheType pdCache)
{
    Q_D(CreatePackageVD);
    if (d->pdCache == pdCache)
        return;
    d->pdCache = pdCache;
    emit pdCacheChanged(pdCache);
}

EnumTypes::RAIDType CreatePackageVD::raid() const
{
    Q_D(const CreatePackageVD);
    return static_cast<EnumTypes::RAIDType>(d->raid);
}

void CreatePackageVD::setRaid(EnumTypes::RAIDType raid)
{
    Q_D(CreatePackageVD);
    if (d->raid == raid)
        return;
    d->raid = raid;
    emit raidChanged(raid);
    // Sent on each change of level, even when the old and new levels share a parity number.
    emit parityNumberChanged(raidParityNumber(raid));
    // Runs after raidChanged, so a directly connected slot of that signal can still read the old
    // initType. Changing from RAID 0 to another level later leaves Init_Quick in place; the
    // earlier choice is not restored.
    if (raid == EnumTypes::RAID_0 && d->initType != EnumTypes::Init_Quick) {
        d->initType = EnumTypes::Init_Quick;
        emit initTypeChanged(EnumTypes::Init_Quick);
    }
}

EnumTypes::RoundingSchemeType CreatePackageVD::roundingScheme() const
{
    Q_D(const CreatePackageVD);
    return static_cast<EnumTypes::RoundingSchemeType>(d->roundingScheme);
}

void CreatePackageVD::setRoundingScheme(EnumTypes::RoundingSchemeType roundingScheme)
{
    Q_D(CreatePackageVD);
    if (d->roundingScheme == roundingScheme)
        return;
    d->roundingScheme = roundingScheme;
    emit roundingSchemeChanged(roundingScheme);
}

bool CreatePackageVD::spare() const
{
    Q_D(const CreatePackageVD);
    return d->spare;
}

void CreatePackageVD::setSpare(bool spare)
{
    Q_D(CreatePackageVD);
    if (d->spare == spare)
        return;
    d->spare = spare;
    emit spareChanged(spare);
}

int CreatePackageVD::spareDiskID() const
{
    Q_D(const CreatePackageVD);
    return d->spareDiskID;
}

void CreatePackageVD::setSpareDiskID(int spareDiskID)
{
    Q_D(CreatePackageVD);
    if (d->spareDiskID == spareDiskID)
        return;
    d->spareDiskID = spareDiskID;
    emit spareDiskIDChanged(spareDiskID);
}

EnumTypes::StripeSizeType CreatePackageVD::stripeSize() const
{
    Q_D(const CreatePackageVD);
    return static_cast<EnumTypes::StripeSizeType>(d->stripeSize);
}

void CreatePackageVD::setStripeSize(EnumTypes::StripeSizeType stripeSize)
{
    Q_D(CreatePackageVD);
    if (d->stripeSize == stripeSize)
        return;
    d->stripeSize = stripeSize;
    emit stripeSizeChanged(stripeSize);
}

bool CreatePackageVD::sortAssignedDrives() const
{
    Q_D(const CreatePackageVD);
    return d->sortAssignedDrives;
}

void CreatePackageVD::setSortAssignedDrives(bool sortAssignedDrives)
{
    Q_D(CreatePackageVD);
    if (d->sortAssignedDrives == sortAssignedDrives)
        return;
    d->sortAssignedDrives = sortAssignedDrives;
    emit sortAssignedDrivesChanged();
}

} // namespace Commands
