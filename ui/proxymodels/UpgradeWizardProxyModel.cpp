/*
 * Serves the upgrade wizard by delegating to the private class of the create-array wizard, with a
 * migration query for the current array. calculateRAIDListForDisks does the asking and has to run
 * before calculateRAIDList, which merely returns the stored feasibleItems. The array concerned is
 * the current item of the array list at the time of each call.
 */
#include "UpgradeWizardProxyModel.h"

#include "CreateArrayWizardProxyModelPrivate.h"
#include "GetMigrateTarget.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"

namespace ProxyModels {

namespace {

RAIDTargetResult migrateTarget(int arrayId, EnumTypes::RAIDType level, const QList<int> &diskIdx)
{
    Conditions::GetMigrateTarget condition;
    condition.setID(arrayId);
    condition.setDisks(diskIdx);
    return CreateArrayWizardProxyModelPrivate::queryTarget(condition, level);
}

} // namespace

UpgradeWizardProxyModel::UpgradeWizardProxyModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<CreateArrayWizardProxyModelPrivate>(this))
{}

UpgradeWizardProxyModel::~UpgradeWizardProxyModel() = default;

QObjectList UpgradeWizardProxyModel::supportRAIDMode()
{
    return d->readSupportedLevels();
}

QObjectList UpgradeWizardProxyModel::calculateRAIDList() const
{
    return d->feasibleItems;
}

QObjectList UpgradeWizardProxyModel::availablePD()
{
    return d->readDiskCopies();
}

EnumTypes::RAIDType UpgradeWizardProxyModel::findRAIDById(int idx) const
{
    return d->levelAt(idx);
}

void UpgradeWizardProxyModel::calculateRAIDListForDisks(const QList<int> &diskIdx)
{
    // Released before the checks, so a call without an array or without disks does not leave the
    // options of an earlier selection standing.
    d->releaseFeasible();
    const Models::PackageVDItem::Ptr array =
            d->arrays ? d->arrays->currentItemPtr() : Models::PackageVDItem::Ptr();
    if (!array || diskIdx.isEmpty())
        return;
    const int arrayId = array->id();
    // The lambda holds diskIdx by reference, so rebuildFeasible may only call it before this
    // method returns.
    d->rebuildFeasible(
            [arrayId, &diskIdx](EnumTypes::RAIDType level) {
                return migrateTarget(arrayId, level, diskIdx);
            },
            false);
}

QList<int> UpgradeWizardProxyModel::availablePDAsSpare() const
{
    QList<int> ids;
    const Models::PackageVDItem::Ptr array =
            d->arrays ? d->arrays->currentItemPtr() : Models::PackageVDItem::Ptr();
    if (!array || !d->disks)
        return ids;
    for (const Models::PDItem::Ptr &row : d->disks->availableSpareItems(array->disks()))
        ids.append(row->id());
    return ids;
}

} // namespace ProxyModels
