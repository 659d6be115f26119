/*
 * Holds the state behind the wizard models: guarded pointers to the adapter, disk and array lists,
 * and three lists of objects made for QML. Each new object passes through own, which ties it to
 * the owner, and leaves through release, which defers its deletion. Supported levels are read
 * afresh from the current adapter on each call, and both the level items and the feasible options
 * are built from them.
 */
#include "CreateArrayWizardProxyModelPrivate.h"

#include "AdapterListModel.h"
#include "ExtendedRAIDItem.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "RangeModel.h"

#include <QQmlEngine>

namespace ProxyModels {

CreateArrayWizardProxyModelPrivate::CreateArrayWizardProxyModelPrivate(QObject *owner_)
    : owner(owner_)
    , adapters(Models::AdapterListModel::instance(nullptr, nullptr))
    , disks(Models::PDListModel::instance(nullptr, nullptr))
    , arrays(Models::PackageVDListModel::instance(nullptr, nullptr))
{}

// The objects are also children of the owner. If its QObject destructor deletes them before the
// event loop runs, Qt drops the pending deferred deletes, so nothing is freed twice.
CreateArrayWizardProxyModelPrivate::~CreateArrayWizardProxyModelPrivate()
{
    release(supportedItems);
    release(feasibleItems);
    release(diskCopies);
}

void CreateArrayWizardProxyModelPrivate::release(QObjectList &list)
{
    for (QObject *object : qAsConst(list)) {
        // Deferred deletion keeps objects alive for QML code that is still using them in the
        // current event.
        if (object)
            object->deleteLater();
    }
    // Clearing the list ensures that a second release finds nothing and no released pointer is
    // handed out again.
    list.clear();
}

void CreateArrayWizardProxyModelPrivate::own(QObject *object) const
{
    object->setParent(owner);
    // Explicit C++ ownership keeps the QML garbage collector from deleting an object that these
    // lists still point to.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

Models::AdapterItem::Ptr CreateArrayWizardProxyModelPrivate::currentAdapter() const
{
    // The guarded pointer turns null when the adapter list is destroyed; callers then get an empty
    // pointer.
    return adapters ? adapters->currentItemPtr() : Models::AdapterItem::Ptr();
}

QList<EnumTypes::RAIDType> CreateArrayWizardProxyModelPrivate::supportedLevels() const
{
    const Models::AdapterItem::Ptr adapter = currentAdapter();
    return adapter ? adapter->supportRAIDMode() : QList<EnumTypes::RAIDType>();
}

EnumTypes::RAIDType CreateArrayWizardProxyModelPrivate::levelAt(int idx) const
{
    const QList<EnumTypes::RAIDType> levels = supportedLevels();
    return idx >= 0 && idx < levels.size() ? levels.at(idx) : EnumTypes::RAID_Undefined;
}

QObjectList CreateArrayWizardProxyModelPrivate::readSupportedLevels()
{
    const QList<EnumTypes::RAIDType> levels = supportedLevels();
    // This check has to precede the release, or an adapter without levels would lose the old
    // items.
    if (levels.isEmpty())
        return supportedItems;
    release(supportedItems);
    const QStringList labels = Models::RangeModel::raidDescriptionList(levels);
    for (int i = 0; i < levels.size(); ++i) {
        auto *item = new SimpleRAIDItem;
        // Item, label and level share position i, which is what lets levelAt translate a position
        // in this list; value(i) gives an empty label if the texts run short.
        item->setLabel(labels.value(i));
        item->setType(levels.at(i));
        item->setDescription(SimpleRAIDItem::minimumDisksText(levels.at(i)));
        own(item);
        supportedItems.append(item);
    }
    return supportedItems;
}

QObjectList CreateArrayWizardProxyModelPrivate::readDiskCopies()
{
    // Released before the check, so a missing disk list gives an empty result, not the old copies.
    release(diskCopies);
    if (!disks)
        return diskCopies;
    for (const Models::PDItem::Ptr &row : disks->items()) {
        Models::PDItem *copy = Models::PDItem::clone(row.get());
        if (!copy)
            continue;
        own(copy);
        diskCopies.append(copy);
    }
    return diskCopies;
}

void CreateArrayWizardProxyModelPrivate::releaseFeasible()
{
    release(feasibleItems);
}

// Only appends, so a caller that wants a fresh list calls releaseFeasible first, as
// calculateRAIDListForDisks does.
void CreateArrayWizardProxyModelPrivate::rebuildFeasible(const TargetQuery &query,
                                                         bool initializationFromQuery)
{
    const QList<EnumTypes::RAIDType> levels = supportedLevels();
    if (levels.isEmpty())
        return;
    const QStringList labels = Models::RangeModel::raidDescriptionList(levels);
    for (int i = 0; i < levels.size(); ++i) {
        const EnumTypes::RAIDType level = levels.at(i);
        const RAIDTargetResult result = query(level);
        // Skipped levels shift the positions. If the adapter offers RAID 0, 1 and 5 and RAID 1
        // reports zero, RAID 5 is option 1 here while levelAt(1) is still RAID 1, so take the
        // level from the item's type.
        if (result.availableSize == 0)
            continue;
        auto *item = new ExtendedRAIDItem;
        item->setAvailableSize(result.availableSize);
        item->setMirrorSize(result.mirrorSize);
        item->setParitySize(result.paritySize);
        // Both must hold: a caller passing false gets options with initialization off even for
        // parity levels.
        item->setInitializationEnabled(initializationFromQuery && result.initialization);
        item->setLabel(labels.value(i));
        item->setType(level);
        item->setDescription(SimpleRAIDItem::minimumDisksText(level));
        own(item);
        feasibleItems.append(item);
    }
}

// The device reports one backup figure, and the level decides what it means: 1000 becomes
// mirrorSize 1000 for RAID 10 but paritySize 1000 for RAID 5, with the other field zero.
void CreateArrayWizardProxyModelPrivate::splitBackup(EnumTypes::RAIDType level, qulonglong backup,
                                                     RAIDTargetResult *result)
{
    switch (level) {
    case EnumTypes::RAID_1:
    case EnumTypes::RAID_10:
        result->mirrorSize = backup;
        result->paritySize = 0;
        break;
    case EnumTypes::RAID_5:
    case EnumTypes::RAID_6:
    case EnumTypes::RAID_50:
    case EnumTypes::RAID_60:
        result->mirrorSize = 0;
        result->paritySize = backup;
        break;
    // Levels not named above report neither size, and their backup figure is dropped; a new
    // redundant level needs its own case.
    default:
        result->mirrorSize = 0;
        result->paritySize = 0;
        break;
    }
}

} // namespace ProxyModels
