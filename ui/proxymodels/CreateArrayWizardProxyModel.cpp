/*
 * Gives the create-array wizard its choices as text or object lists and turns a chosen position
 * back into a value. Adapter, disks and object lists live in the private class, and this class
 * adds the query for a new array. For a disk selection, calculateRAIDListForDisks fills the
 * feasible list first and calculateRAIDList then returns it; no signal announces the new list, so
 * the caller reads it again.
 */
#include "CreateArrayWizardProxyModel.h"

#include "CreateArrayWizardProxyModelPrivate.h"
#include "GetCreateTarget.h"
#include "PDListModel.h"
#include "RangeModel.h"

#include <QQmlEngine>

namespace ProxyModels {

namespace {

template <typename T>
T valueAt(const QList<T> &list, int idx)
{
    // Outside the list the result is the enum value -1: for three entries, positions 0 to 2 are
    // valid and 3 gives -1.
    return idx >= 0 && idx < list.size() ? list.at(idx) : T(-1);
}

RAIDTargetResult createTarget(EnumTypes::RAIDType level, const QList<int> &diskIdx)
{
    Conditions::GetCreateTarget condition;
    condition.setDisks(diskIdx);
    RAIDTargetResult result = CreateArrayWizardProxyModelPrivate::queryTarget(condition, level);
    // queryTarget leaves this flag false, so it is set here, and only for the parity levels.
    result.initialization = level == EnumTypes::RAID_5 || level == EnumTypes::RAID_6 ||
                            level == EnumTypes::RAID_50 || level == EnumTypes::RAID_60;
    return result;
}

} // namespace

CreateArrayWizardProxyModel::CreateArrayWizardProxyModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<CreateArrayWizardProxyModelPrivate>(this))
{}

// Defined here because unique_ptr needs the complete private class to delete it.
CreateArrayWizardProxyModel::~CreateArrayWizardProxyModel() = default;

QStringList CreateArrayWizardProxyModel::supportStripeSize() const
{
    const Models::AdapterItem::Ptr adapter = d->currentAdapter();
    if (!adapter || adapter->supportStripeSize().isEmpty())
        return {};
    return Models::RangeModel::stripeSizeDescriptionList(adapter->supportStripeSize());
}

QObjectList CreateArrayWizardProxyModel::supportRAIDMode()
{
    return d->readSupportedLevels();
}

QObjectList CreateArrayWizardProxyModel::calculateRAIDList() const
{
    return d->feasibleItems;
}

QStringList CreateArrayWizardProxyModel::supportPDCache() const
{
    return Models::RangeModel::pdCacheDescriptionList();
}

QStringList CreateArrayWizardProxyModel::supportInit() const
{
    return Models::RangeModel::initDescriptionList();
}

QObjectList CreateArrayWizardProxyModel::availablePD()
{
    return d->readDiskCopies();
}

EnumTypes::StripeSizeType CreateArrayWizardProxyModel::findStripeSizeById(int idx) const
{
    const Models::AdapterItem::Ptr adapter = d->currentAdapter();
    return adapter ? valueAt(adapter->supportStripeSize(), idx) : EnumTypes::StripeSize_Undefined;
}

EnumTypes::RAIDType CreateArrayWizardProxyModel::findRAIDById(int idx) const
{
    // The position is looked up in the current adapter's levels at the time of the call, not in
    // the items handed out earlier.
    return d->levelAt(idx);
}

EnumTypes::PDCacheType CreateArrayWizardProxyModel::findPDCacheById(int idx) const
{
    // Text and value come from two separate lists and meet only by position, so both must keep the
    // same order.
    return valueAt(Models::RangeModel::pdCacheListByTag(), idx);
}

EnumTypes::InitType CreateArrayWizardProxyModel::findInitById(int idx) const
{
    return valueAt(Models::RangeModel::initListByTag(), idx);
}

void CreateArrayWizardProxyModel::calculateRAIDListForDisks(const QList<int> &diskIdx)
{
    // The old options go first, so a selection of fewer than two disks leaves an empty list rather
    // than the previous result.
    d->releaseFeasible();
    if (diskIdx.size() < 2)
        return;
    // Capturing diskIdx by reference works because rebuildFeasible runs every query before it
    // returns.
    d->rebuildFeasible(
            [&diskIdx](EnumTypes::RAIDType level) { return createTarget(level, diskIdx); }, true);
}

QObjectList CreateArrayWizardProxyModel::availableSparePD(const QList<int> &diskIdx) const
{
    QObjectList copies;
    if (!d->disks)
        return copies;
    for (const Models::PDItem::Ptr &row : d->disks->availableSpareItems(diskIdx)) {
        if (Models::PDItem *copy = Models::PDItem::clone(row.get())) {
            // A QML caller receives them in a list, which would leave them owned by no one.
            QQmlEngine::setObjectOwnership(copy, QQmlEngine::JavaScriptOwnership);
            // The copy gets no parent and is not recorded in the private class, so later reads do
            // not release it.
            copies.append(copy);
        }
    }
    return copies;
}

} // namespace ProxyModels
