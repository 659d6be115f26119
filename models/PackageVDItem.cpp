/*
 * Derives what can be shown and offered for one array: status texts, protection flags and a yes or
 * no per operation. These values are not cached; they are computed on each call from the record's
 * level, stored status, background task, disks and features, and the constructor turns record
 * changes into helperStatusChanged so that bindings ask again. The capacity distribution is
 * different: parseVDDistribution stores it in PackageVDItemPrivate, after checking that the answer
 * carries this array's id. The record therefore has to be parsed before its distribution.
 */
#include "PackageVDItem.h"

#include "PackageVDItemPrivate.h"

#include <algorithm>
#include <initializer_list>

namespace Models {

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

PackageVDItem::PackageVDItem(QObject *parent)
    : PackageVDBridgeData(std::make_unique<PackageVDItemPrivate>(), parent)
{
    // The loop works because these signals share one type, a member pointer of PackageVDBridgeData
    // without arguments. A derived value that starts to use another field needs that field's
    // signal in this list, or bindings keep the old result when only that field changes.
    for (auto changed :
         {&PackageVDBridgeData::vdStatusChanged, &PackageVDBridgeData::vdBGAChanged,
          &PackageVDBridgeData::bgaPercentageChanged, &PackageVDBridgeData::raidChanged,
          &PackageVDBridgeData::disksChanged, &PackageVDBridgeData::pdCountChanged,
          &PackageVDBridgeData::featuresChanged})
        connect(this, changed, this, &PackageVDItem::helperStatusChanged);
}

PackageVDItemPrivate *PackageVDItem::d() const
{
    // The downcast holds because the constructor hands the base a PackageVDItemPrivate.
    return static_cast<PackageVDItemPrivate *>(bridgeData());
}

EnumTypes::VDStatusType PackageVDItem::storedStatus() const
{
    return d()->s.vdStatus;
}

bool PackageVDItem::parseVDDistribution(const QString &xml)
{
    PackageVDItemPrivate *p = d();
    // Only accepted texts are remembered, so a rejected answer is examined again when it comes
    // back.
    if (xml == p->vdDistributionXml)
        return true;
    XmlAnswerReader reader;
    if (!reader.setContent(xml) || reader.rootTagName() != QLatin1String("VDDistribution") ||
        !reader.hasChildNodes())
        return false;
    // A missing ID reads as -1 and so fails for an item with a real id. The checks up to here come
    // before the first setter, which keeps the old three values together on rejection.
    if (reader.typedValue<int>(QStringLiteral("ID"), -1) != id())
        return false;
    const auto bytes = [&reader](const char *tag) {
        // The shift multiplies by 1024, so 2048 in the answer is stored as 2097152; a missing tag
        // gives 0.
        return reader.typedValue<qulonglong>(QLatin1String(tag), 0) << 10;
    };
    setVdDistributionAvailable(bytes("Available"));
    setVdDistributionBackup(bytes("Backup"));
    setVdDistributionUnused(bytes("Unused"));
    p->vdDistributionXml = xml;
    return true;
}

QString PackageVDItem::vdDistributionXml() const
{
    return d()->vdDistributionXml;
}

// A background task wins over the offline status, so an offline array with a task shows the task's
// text. On false, *text is left untouched.
bool PackageVDItem::statusTextOverridden(QString *text) const
{
    const int bga = vdBGA();
    // Both -1 and 0 count as no task to show, while redundantAndIdle accepts only 0. With -1 the
    // normal status text appears, but checks, initialization and rebuild are not offered.
    if (bga != -1 && bga != 0)
        *text = vdBGADescription();
    else if (storedStatus() == EnumTypes::VDStatus_Offline)
        *text = tr("RAID broken");
    else
        return false;
    return true;
}

QString PackageVDItem::vdConsistentStatusDescription() const
{
    QString overriding;
    if (statusTextOverridden(&overriding))
        return overriding;
    const int status = storedStatus();
    // Tested before the status, so a RAID 0 array that is not initialized still reads as
    // unprotected.
    if (raid() == EnumTypes::RAID_0)
        return tr("No protection");
    if (status == EnumTypes::VDStatus_FunctionalButNotInitialized)
        return tr("OK (Not initialized)");
    if (status == EnumTypes::VDStatus_Degrade || status == EnumTypes::VDStatus_PartiallyOptimal)
        return tr("No protection");
    return tr("OK");
}

// Differs from the plain text in two ways: it adds the number of missing disks, and it mentions a
// lacking initialization only when the feature is offered, the level is known and vdBGA is exactly
// 0.
QString PackageVDItem::vdExtendedConsistentStatusDescription() const
{
    QString overriding;
    if (statusTextOverridden(&overriding))
        return overriding;
    const int status = storedStatus();
    const int level = raid();
    if (level == EnumTypes::RAID_0 || status == EnumTypes::VDStatus_Degrade ||
        status == EnumTypes::VDStatus_PartiallyOptimal) {
        const int missing = missingDiskCount();
        // With pdCount 4 and three disks listed, missing is 1 and %n becomes 1. RAID 0 gets the
        // text without a number even if disks are missing.
        if (level != EnumTypes::RAID_0 && missing > 0)
            return tr("No protection (%n disk(s))", "", missing);
        return tr("No protection");
    }
    if (hasFeature(FeatureInitialization) && level != -1 && vdBGA() == 0 &&
        status == EnumTypes::VDStatus_FunctionalButNotInitialized)
        return tr("OK (Not initialized)");
    return tr("OK");
}

int PackageVDItem::missingDiskCount() const
{
    const int present = disks().size();
    // Clamped at 0: a count of 2 with three disks listed, or the -1 of an absent PDCount, gives 0
    // and not a negative number.
    return pdCount() >= present ? pdCount() - present : 0;
}

// Ignores background tasks, so the flag can be true while the status texts show the task instead.
bool PackageVDItem::isNoProtection() const
{
    return raid() == EnumTypes::RAID_0 ||
           oneOf(storedStatus(),
                 {EnumTypes::VDStatus_Degrade, EnumTypes::VDStatus_PartiallyOptimal});
}

bool PackageVDItem::isBroken() const
{
    return storedStatus() == EnumTypes::VDStatus_Offline;
}

bool PackageVDItem::supportMountViaUSBConnection() const
{
    // Only disk id 1 counts, as a present member or as a target disk; spare disks are not looked
    // at.
    return disks().contains(1) || targetDisks().contains(1);
}

qulonglong PackageVDItem::vdDistributionAvailable() const
{
    return d()->vdDistributionAvailable;
}

// Takes the value as it is; the conversion to bytes is done in parseVDDistribution.
void PackageVDItem::setVdDistributionAvailable(qulonglong value)
{
    PackageVDItemPrivate::assign(this, d()->vdDistributionAvailable, value,
                                 &PackageVDItem::vdDistributionAvailableChanged);
}

qulonglong PackageVDItem::vdDistributionBackup() const
{
    return d()->vdDistributionBackup;
}

void PackageVDItem::setVdDistributionBackup(qulonglong value)
{
    PackageVDItemPrivate::assign(this, d()->vdDistributionBackup, value,
                                 &PackageVDItem::vdDistributionBackupChanged);
}

qulonglong PackageVDItem::vdDistributionUnused() const
{
    return d()->vdDistributionUnused;
}

void PackageVDItem::setVdDistributionUnused(qulonglong value)
{
    PackageVDItemPrivate::assign(this, d()->vdDistributionUnused, value,
                                 &PackageVDItem::vdDistributionUnusedChanged);
}

bool PackageVDItem::supportAddSpareDrive() const
{
    // Does not ask for an idle array, unlike redundantAndIdle: a running task does not withdraw
    // the offer, only the offline status does.
    return hasFeature(FeatureAddSpareDrive) && raid() != -1 && raid() != EnumTypes::RAID_0 &&
           storedStatus() != EnumTypes::VDStatus_Offline;
}

bool PackageVDItem::supportBGAControl() const
{
    return hasFeature(FeatureBGAControl);
}

bool PackageVDItem::supportBGAPercentage() const
{
    return hasFeature(FeatureBGAPercentage);
}

bool PackageVDItem::redundantAndIdle(Feature feature) const
{
    return hasFeature(feature) && raid() != -1 && raid() != EnumTypes::RAID_0 && vdBGA() == 0;
}

bool PackageVDItem::supportCheck(Feature feature) const
{
    if (!redundantAndIdle(feature))
        return false;
    const int status = storedStatus();
    // These statuses rule out a check whatever the features say. supportRebuild requires 1 or 5,
    // so a check and a rebuild are not offered together, and status 4 gets neither.
    if (oneOf(status, {1, 4, 5}))
        return false;
    // Without FeatureVDInitializedState any status left is accepted; with it, only an initialized
    // array is.
    return !hasFeature(FeatureVDInitializedState) ||
           status == EnumTypes::VDStatus_FunctionalAndInitialized;
}

bool PackageVDItem::supportConsistencyCheck() const
{
    return supportCheck(FeatureConsistencyCheck);
}

bool PackageVDItem::supportConsistencyCheckAndFix() const
{
    return supportCheck(FeatureConsistencyCheckAndFix);
}

bool PackageVDItem::supportDeleteArray() const
{
    return hasFeature(FeatureDeleteArray);
}

bool PackageVDItem::supportDiskBlock() const
{
    return hasFeature(FeatureDiskBlock);
}

bool PackageVDItem::supportInitialization() const
{
    return redundantAndIdle(FeatureInitialization) &&
           storedStatus() == EnumTypes::VDStatus_FunctionalButNotInitialized;
}

bool PackageVDItem::supportMigration() const
{
    // The listed levels are where this differs from supportUpgrade, which uses the same feature,
    // task and status tests but refuses only level -1. An idle array of level 16 with an accepted
    // status can be upgraded but not migrated.
    return hasFeature(FeatureMigration) && !oneOf(raid(), {-1, 1, 16, 80, 96}) && vdBGA() == 0 &&
           !oneOf(storedStatus(), {1, 4, 5});
}

bool PackageVDItem::supportModifyArray() const
{
    return hasFeature(FeatureModifyArray);
}

bool PackageVDItem::supportName() const
{
    return hasFeature(FeatureName);
}

bool PackageVDItem::supportPDCache() const
{
    return hasFeature(FeaturePDCache);
}

bool PackageVDItem::supportRebuild() const
{
    return redundantAndIdle(FeatureRebuild) && oneOf(storedStatus(), {1, 5});
}

bool PackageVDItem::supportStripeSize() const
{
    return hasFeature(FeatureStripeSize);
}

bool PackageVDItem::supportUpgrade() const
{
    return hasFeature(FeatureMigration) && raid() != -1 && vdBGA() == 0 &&
           !oneOf(storedStatus(), {1, 4, 5});
}

bool PackageVDItem::supportVDCache() const
{
    return hasFeature(FeatureVDCache);
}

} // namespace Models
