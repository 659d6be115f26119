/*
 * Adds to the adapter record what the list pages show: a display name, a number for equal names
 * and one flag per feature. Nearly all of it is computed on request from the base record, and only
 * the number is stored, in AdapterItemPrivate. The constructor therefore links the base record's
 * change signals to those of the derived properties, so that bindings read them again after a
 * parse. clone copies the private's fields into a new private and builds the new item around it.
 */
#include "AdapterItem.h"

#include "AdapterItemPrivate.h"

namespace Models {

AdapterItem::AdapterItem(QObject *parent)
    : AdapterItem(std::make_unique<AdapterItemPrivate>(), parent)
{}

// Both the public constructor and clone end up here, so every item gets these connections. d()
// relies on the private being an AdapterItemPrivate, which the parameter type ensures.
AdapterItem::AdapterItem(std::unique_ptr<AdapterItemPrivate> d, QObject *parent)
    : AdapterBridgeData(std::move(d), parent)
{
    connect(this, &AdapterBridgeData::subDeviceChanged, this, &AdapterItem::descriptionChanged);
    // The display name depends on two fields: the alias, and the product description used when the
    // alias is empty. A change in either must announce it.
    connect(this, &AdapterBridgeData::subDeviceChanged, this,
            &AdapterItem::subDeviceCurrentNameChanged);
    connect(this, &AdapterBridgeData::aliasChanged, this,
            &AdapterItem::subDeviceCurrentNameChanged);
    // The support flags share one notify signal, so any feature change makes bindings read all of
    // them again.
    connect(this, &AdapterBridgeData::featuresChanged, this, &AdapterItem::helperStatusChanged);
}

AdapterItemPrivate *AdapterItem::d() const
{
    return static_cast<AdapterItemPrivate *>(bridgeData());
}

// Fields are copied one by one, so a new member of the private classes must be added here as well,
// or clones silently get its default. Members inside s are covered by the single assignment.
AdapterItem *AdapterItem::clone(const AdapterItem *source)
{
    if (!source || !source->d())
        return nullptr;
    const AdapterItemPrivate *from = source->d();
    auto copy = std::make_unique<AdapterItemPrivate>();
    copy->rawXml = from->rawXml;
    copy->s = from->s;
    copy->lowPowerMode = from->lowPowerMode;
    copy->alias = from->alias;
    copy->exactSerial = from->exactSerial;
    copy->alike = from->alike;
    copy->held = from->held;
    copy->encrypted = from->encrypted;
    copy->features = from->features;
    copy->subDeviceCurrentNamePostfix = from->subDeviceCurrentNamePostfix;
    return new AdapterItem(std::move(copy), source->parent());
}

// The number for duplicates is not part of this text. AdapterListModel counts equal results of
// this method to assign that number.
QString AdapterItem::subDeviceCurrentName() const
{
    const QString name = alias();
    return name.isEmpty() ? subDeviceDescription() : name;
}

int AdapterItem::subDeviceCurrentNamePostfix() const
{
    return d()->subDeviceCurrentNamePostfix;
}

void AdapterItem::setSubDeviceCurrentNamePostfix(int value)
{
    AdapterItemPrivate::assign(this, d()->subDeviceCurrentNamePostfix, value,
                               &AdapterItem::subDeviceCurrentNamePostfixChanged);
}

bool AdapterItem::supportAlias() const
{
    return hasFeature(FeatureAlias);
}

bool AdapterItem::supportAudibleAlarm() const
{
    return hasFeature(FeatureAudibleAlarm);
}

bool AdapterItem::supportAutoRebuild() const
{
    return hasFeature(FeatureAutoRebuild);
}

bool AdapterItem::supportIdentify() const
{
    return hasFeature(FeatureIdentify);
}

bool AdapterItem::supportLowPowerMode() const
{
    return hasFeature(FeatureLowPowerMode);
}

bool AdapterItem::supportMute() const
{
    return hasFeature(FeatureMute);
}

bool AdapterItem::supportNXPFirmwareUpdate() const
{
    return hasFeature(FeatureNXPFirmwareUpdate);
}

bool AdapterItem::supportPerformanceControl() const
{
    return hasFeature(FeaturePerformanceControl);
}

bool AdapterItem::supportRAIDFirmwareUpdate() const
{
    return hasFeature(FeatureRAIDFirmwareUpdate);
}

bool AdapterItem::supportSMARTStatus() const
{
    return hasFeature(FeatureSMARTStatus);
}

bool AdapterItem::supportUSBConnectionType() const
{
    return hasFeature(FeatureUSBConnectionType);
}

bool AdapterItem::supportEncryption() const
{
    return hasFeature(FeatureEncryption);
}

bool AdapterItem::supportOEMCommandImmediatelyExecuting() const
{
    return hasFeature(FeatureOEMCommandImmediatelyExecuting);
}

} // namespace Models
