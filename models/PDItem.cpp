/*
 * Answers practical questions about a disk, such as whether it is free, a spare or able to run a
 * media patrol. Most answers compare the status number with fixed lists, and the rest test the
 * feature mask or the feature list of the base class. Nothing is cached, so the constructor only
 * relays the base signals to tell listeners when to ask again.
 */
#include "PDItem.h"

#include "PDItemPrivate.h"
#include "RangeModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace Models {

PDItem::PDItem(QObject *parent)
    : PDItem(std::make_unique<PDItemPrivate>(), parent)
{}

PDItem::PDItem(std::unique_ptr<PDItemPrivate> d, QObject *parent)
    : PDBridgeData(std::move(d), parent)
{
    // Both the status and the feature list lead to helperStatusChanged, because supportMediaPatrol
    // depends on the two together.
    connect(this, &PDBridgeData::pdFeatureChanged, this, &PDItem::featureStringChanged);
    connect(this, &PDBridgeData::pdStatusChanged, this, &PDItem::helperStatusChanged);
    connect(this, &PDBridgeData::featuresChanged, this, &PDItem::helperStatusChanged);
}

PDItemPrivate *PDItem::d() const
{
    return static_cast<PDItemPrivate *>(bridgeData());
}

// Copies the data but not the connections to outside listeners; the constructor makes the internal
// ones anew. The copy gets the source's parent, which then owns it. Without a parent the caller
// must delete it.
PDItem *PDItem::clone(const PDItem *source)
{
    if (!source || !source->d())
        return nullptr;
    auto copy = std::make_unique<PDItemPrivate>();
    copy->rawXml = source->d()->rawXml;
    copy->s = source->d()->s;
    copy->features = source->d()->features;
    return new PDItem(std::move(copy), source->parent());
}

bool PDItem::hasPDFeature(EnumTypes::PDFeatureType feature) const
{
    // Any shared bit counts: a mask of 6 tested with 2 gives 2, hence true, and with 1 gives 0,
    // hence false.
    return (pdFeature() & uint(feature)) != 0;
}

QString PDItem::featureString() const
{
    // The array fixes the order of the texts, whatever the bit values are.
    static const EnumTypes::PDFeatureType order[] = {
            EnumTypes::PDFeature_SMART,     EnumTypes::PDFeature_1_5_G,
            EnumTypes::PDFeature_3_0_G,     EnumTypes::PDFeature_6_0_G,
            EnumTypes::PDFeature_12_0_G,    EnumTypes::PDFeature_NCQ,
            EnumTypes::PDFeature_TCQ,       EnumTypes::PDFeature_48Bits,
            EnumTypes::PDFeature_WriteCache};
    QStringList texts;
    for (const EnumTypes::PDFeatureType bit : order) {
        if (hasPDFeature(bit))
            texts.append(RangeModel::pdFeatureDescription(bit));
    }
    if (texts.isEmpty())
        return QCoreApplication::translate("Models::PDItem", "No features found",
                                           "Physical disk features not found");
    return texts.join(QLatin1String("; ")).trimmed();
}

bool PDItem::statusIn(std::initializer_list<int> statuses) const
{
    return std::find(statuses.begin(), statuses.end(), int(pdStatus())) != statuses.end();
}

bool PDItem::mediaPatrolRunningOnDrive() const
{
    // These numbers also appear in other lists, as the states are not exclusive: 97 is a dedicated
    // spare too, 37 a global spare and 34 an assigned disk.
    return statusIn({32, 34, 37, 97, 98});
}

bool PDItem::isOffline() const
{
    return statusIn({8, 9});
}

bool PDItem::isOnline() const
{
    // Every status except 8 and 9 counts as online, including numbers that no other list knows.
    return !isOffline();
}

bool PDItem::isSmartChecking() const
{
    return statusIn({16});
}

bool PDItem::isDedicatedSpare() const
{
    return statusIn({65, 66, 97, 98});
}

bool PDItem::isGlobalSpare() const
{
    return statusIn({5, 6, 37});
}

bool PDItem::isSpare() const
{
    return isGlobalSpare() || isDedicatedSpare();
}

bool PDItem::isAssigned() const
{
    return statusIn({2, 6, 34, 66, 98, 512});
}

bool PDItem::isArrayTemplate() const
{
    return isAssigned() || isDedicatedSpare();
}

bool PDItem::isFree() const
{
    return statusIn({1, 32});
}

bool PDItem::isEncrypted() const
{
    return statusIn({512});
}

bool PDItem::supportBGAControl() const
{
    return hasFeature(FeatureBGAControl);
}

bool PDItem::supportBGAPercentage() const
{
    return hasFeature(FeatureBGAPercentage);
}

bool PDItem::supportMediaPatrol() const
{
    // The excluded numbers are those of isFree, so a free disk is refused even when it reports the
    // feature.
    return hasFeature(FeatureMediaPatrol) && !statusIn({1, 32});
}

bool PDItem::supportMigration() const
{
    return hasFeature(FeatureMigration);
}

bool PDItem::supportPerformanceControl() const
{
    return hasFeature(FeaturePerformanceControl);
}

bool PDItem::supportSMARTStatus() const
{
    return hasFeature(FeatureSMARTStatus);
}

bool PDItem::supportSpare() const
{
    return hasFeature(FeatureSpare);
}

quint64 PDItem::sizeInWholeGigabytes() const
{
    // Rounds to the nearest decimal gigabyte: 1,500,000,000 bytes give (1500 + 500) / 1000 = 2,
    // and 1,499,999,999 give (1499 + 500) / 1000 = 1.
    return (size() / 1000000 + 500) / 1000;
}

} // namespace Models
