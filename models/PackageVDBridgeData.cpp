/*
 * Gives typed access to the values of one array and turns them into display text. The values live
 * in the private object: most of them in its member s, with the encrypted flag and the feature
 * list beside it. Getters read a field directly, and each setter passes the field, the new value
 * and the matching change signal to the shared assign helper. The description methods build their
 * text from the current values through RangeModel at each call. The status getter is the exception
 * among the getters, since it may report something other than what is stored.
 */
#include "PackageVDBridgeData.h"

#include "PackageVDBridgeDataPrivate.h"
#include "RangeModel.h"

namespace Models {

// Delegates with a plain private. A derived class uses the other constructor to pass a private
// that extends this one.
PackageVDBridgeData::PackageVDBridgeData(QObject *parent)
    : PackageVDBridgeData(std::make_unique<PackageVDBridgeDataPrivate>(), parent)
{}

// Ownership of the private goes to the AbstractBridgeData base, so the pointer d is empty after
// the initializer list has run.
PackageVDBridgeData::PackageVDBridgeData(std::unique_ptr<PackageVDBridgeDataPrivate> d,
                                         QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::move(d))
{}

// The cast is not checked at run time; it holds because the constructors accept nothing but a
// PackageVDBridgeDataPrivate. Const is not carried over to the private, so the method serves
// getters and setters alike.
PackageVDBridgeDataPrivate *PackageVDBridgeData::d() const
{
    return static_cast<PackageVDBridgeDataPrivate *>(bridgeData());
}

QString PackageVDBridgeData::elementName()
{
    return QStringLiteral("PackageVD");
}

qulonglong PackageVDBridgeData::available() const
{
    return d()->s.available;
}

// The pattern of the setters below: assign gets a reference to the stored field together with the
// signal that belongs to it. A new setter must name the same signal as the NOTIFY of its property,
// or bindings on that property would miss the change.
void PackageVDBridgeData::setAvailable(qulonglong value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.available, value,
                                       &PackageVDBridgeData::availableChanged);
}

int PackageVDBridgeData::bgaPercentage() const
{
    return d()->s.bgaPercentage;
}

void PackageVDBridgeData::setBgaPercentage(int value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.bgaPercentage, value,
                                       &PackageVDBridgeData::bgaPercentageChanged);
}

EnumTypes::BGAStatusType PackageVDBridgeData::bgaStatus() const
{
    return d()->s.bgaStatus;
}

void PackageVDBridgeData::setBgaStatus(EnumTypes::BGAStatusType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.bgaStatus, value,
                                       &PackageVDBridgeData::bgaStatusChanged);
}

int PackageVDBridgeData::diskBlock() const
{
    return d()->s.diskBlock;
}

void PackageVDBridgeData::setDiskBlock(int value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.diskBlock, value,
                                       &PackageVDBridgeData::diskBlockChanged);
}

// Returns the list by value. Qt shares the data until one side changes it, so the copy is cheap,
// and editing it does not touch the stored list; a change has to go through setDisks.
QList<int> PackageVDBridgeData::disks() const
{
    return d()->s.disks;
}

void PackageVDBridgeData::setDisks(const QList<int> &value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.disks, value,
                                       &PackageVDBridgeData::disksChanged);
}

int PackageVDBridgeData::id() const
{
    return d()->s.id;
}

void PackageVDBridgeData::setId(int value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.id, value, &PackageVDBridgeData::idChanged);
}

QString PackageVDBridgeData::name() const
{
    return d()->s.name;
}

void PackageVDBridgeData::setName(const QString &value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.name, value, &PackageVDBridgeData::nameChanged);
}

EnumTypes::PDCacheType PackageVDBridgeData::pdCache() const
{
    return d()->s.pdCache;
}

void PackageVDBridgeData::setPdCache(EnumTypes::PDCacheType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.pdCache, value,
                                       &PackageVDBridgeData::pdCacheChanged);
}

int PackageVDBridgeData::pdCount() const
{
    return d()->s.pdCount;
}

// The count is a value of its own, not derived from the disk list: setting one does not update the
// other, so a caller that changes both must set both.
void PackageVDBridgeData::setPdCount(int value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.pdCount, value,
                                       &PackageVDBridgeData::pdCountChanged);
}

EnumTypes::RAIDType PackageVDBridgeData::raid() const
{
    return d()->s.raid;
}

void PackageVDBridgeData::setRaid(EnumTypes::RAIDType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.raid, value, &PackageVDBridgeData::raidChanged);
}

qulonglong PackageVDBridgeData::size() const
{
    return d()->s.size;
}

void PackageVDBridgeData::setSize(qulonglong value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.size, value, &PackageVDBridgeData::sizeChanged);
}

QList<int> PackageVDBridgeData::spareDisks() const
{
    return d()->s.spareDisks;
}

void PackageVDBridgeData::setSpareDisks(const QList<int> &value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.spareDisks, value,
                                       &PackageVDBridgeData::spareDisksChanged);
}

EnumTypes::StripeSizeType PackageVDBridgeData::stripeSize() const
{
    return d()->s.stripeSize;
}

void PackageVDBridgeData::setStripeSize(EnumTypes::StripeSizeType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.stripeSize, value,
                                       &PackageVDBridgeData::stripeSizeChanged);
}

QList<int> PackageVDBridgeData::targetDisks() const
{
    return d()->s.targetDisks;
}

void PackageVDBridgeData::setTargetDisks(const QList<int> &value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.targetDisks, value,
                                       &PackageVDBridgeData::targetDisksChanged);
}

EnumTypes::RAIDType PackageVDBridgeData::targetRaid() const
{
    return d()->s.targetRaid;
}

// The signal is spelled targetRAIDChanged, with capitals unlike the property name. A handler in
// QML follows the signal, so it is onTargetRAIDChanged.
void PackageVDBridgeData::setTargetRaid(EnumTypes::RAIDType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.targetRaid, value,
                                       &PackageVDBridgeData::targetRAIDChanged);
}

qulonglong PackageVDBridgeData::targetSize() const
{
    return d()->s.targetSize;
}

void PackageVDBridgeData::setTargetSize(qulonglong value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.targetSize, value,
                                       &PackageVDBridgeData::targetSizeChanged);
}

qulonglong PackageVDBridgeData::used() const
{
    return d()->s.used;
}

void PackageVDBridgeData::setUsed(qulonglong value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.used, value, &PackageVDBridgeData::usedChanged);
}

EnumTypes::VDBGAType PackageVDBridgeData::vdBGA() const
{
    return d()->s.vdBGA;
}

void PackageVDBridgeData::setVdBGA(EnumTypes::VDBGAType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.vdBGA, value,
                                       &PackageVDBridgeData::vdBGAChanged);
}

EnumTypes::VDCacheType PackageVDBridgeData::vdCache() const
{
    return d()->s.vdCache;
}

void PackageVDBridgeData::setVdCache(EnumTypes::VDCacheType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.vdCache, value,
                                       &PackageVDBridgeData::vdCacheChanged);
}

// The mapping depends on the current raid, not on targetRaid, and is not its own inverse through
// the setter. On RAID_0 a stored FunctionalAndInitialized reads as FunctionalButNotInitialized;
// writing that back stores it, and the next read gives FunctionalAndInitialized. Do not copy a
// status from one object to another through this getter.
EnumTypes::VDStatusType PackageVDBridgeData::vdStatus() const
{
    const EnumTypes::VDStatusType stored = d()->s.vdStatus;
    if (d()->s.raid != EnumTypes::RAID_0)
        return stored;
    return stored == EnumTypes::VDStatus_FunctionalButNotInitialized
                   ? EnumTypes::VDStatus_FunctionalAndInitialized
                   : EnumTypes::VDStatus_FunctionalButNotInitialized;
}

void PackageVDBridgeData::setVdStatus(EnumTypes::VDStatusType value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->s.vdStatus, value,
                                       &PackageVDBridgeData::vdStatusChanged);
}

// Kept beside s in the private, so code that copies only s does not carry this flag along.
bool PackageVDBridgeData::encrypted() const
{
    return d()->encrypted;
}

void PackageVDBridgeData::setEncrypted(bool value)
{
    PackageVDBridgeDataPrivate::assign(this, d()->encrypted, value,
                                       &PackageVDBridgeData::encryptedChanged);
}

QString PackageVDBridgeData::bgaStatusDescription() const
{
    return RangeModel::bgaStatusDescription(d()->s.bgaStatus);
}

QString PackageVDBridgeData::pdCacheDescription() const
{
    return RangeModel::pdCacheDescription(d()->s.pdCache);
}

QString PackageVDBridgeData::raidDescription() const
{
    return RangeModel::raidDescription(d()->s.raid);
}

QString PackageVDBridgeData::sizeStr() const
{
    return RangeModel::sizeStr(d()->s.size, true);
}

QString PackageVDBridgeData::stripeSizeDescription() const
{
    return RangeModel::stripeSizeDescription(d()->s.stripeSize);
}

QString PackageVDBridgeData::targetRaidDescription() const
{
    return RangeModel::raidDescription(d()->s.targetRaid);
}

// Builds the activity text, with the progress added where the array reports one. For a percentage
// of 40 the result is the RangeModel text followed by " (40%)".
QString PackageVDBridgeData::vdBGADescription() const
{
    switch (d()->s.vdBGA) {
    // Returned ahead of the feature test, so an array without an activity shows no percentage even
    // if it supports one.
    case EnumTypes::VDBGA_None:
        return RangeModel::vdBGADescription(d()->s.vdBGA);
    case EnumTypes::VDBGA_Rebuild:
    case EnumTypes::VDBGA_CheckAndFix:
    case EnumTypes::VDBGA_CheckOnly:
    case EnumTypes::VDBGA_InitQuick:
    case EnumTypes::VDBGA_InitBackGround:
    case EnumTypes::VDBGA_Migrate:
    case EnumTypes::VDBGA_InitForeGround:
    case EnumTypes::VDBGA_MediaPatrol:
        // Without this feature the stored percentage is left out of the text.
        if (!hasFeature(FeatureBGAPercentage))
            return RangeModel::vdBGADescription(d()->s.vdBGA);
        return RangeModel::vdBGADescription(d()->s.vdBGA) + QStringLiteral(" (") +
               QString::number(d()->s.bgaPercentage) + QStringLiteral("%)");
    // A value not listed above gives an empty text, so a new VDBGAType has to be added to the
    // cases to be shown.
    default:
        return {};
    }
}

QString PackageVDBridgeData::vdCacheDescription() const
{
    return RangeModel::vdCacheDescription(d()->s.vdCache);
}

// Goes through vdStatus() rather than the stored field, so that the text agrees with the status
// property on RAID 0 arrays too.
QString PackageVDBridgeData::vdStatusDescription() const
{
    return RangeModel::vdStatusDescription(vdStatus());
}

QList<PackageVDBridgeData::Feature> PackageVDBridgeData::features() const
{
    return d()->features;
}

// A linear search of the stored list; an empty list answers false for every feature.
bool PackageVDBridgeData::hasFeature(Feature feature) const
{
    return d()->features.contains(feature);
}

} // namespace Models
