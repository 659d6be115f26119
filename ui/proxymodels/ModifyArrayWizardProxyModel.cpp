/*
 * Works out which RAID levels an existing array can be changed to, and sends the chosen change to
 * the device. The adapter model supplies the levels and the array model the array; a change in
 * either, or in the disk data, leads to rebuild(), which queries the device per level and
 * refreshes the option items. select() picks an option by level or by position, and futureRAID()
 * finds its item. createCommands() acts on that selection, so one must have been made before it is
 * called.
 */
#include "ModifyArrayWizardProxyModel.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "CancelRAIDRequest.h"
#include "GetModifyTarget.h"
#include "ModifyPackageVD.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "RangeModel.h"

#include <QDebug>
#include <QPointer>
#include <QQmlEngine>
#include <QVector>

#include <algorithm>

namespace ProxyModels {

namespace {

// What the device answers for changing the array to one level.
struct ModifyTarget
{
    // The defaults describe a level that can't be offered; modifyTarget() returns them when there
    // is nothing to ask or the level is not one it handles.
    EnumTypes::RAIDType raid = EnumTypes::RAID_Undefined;
    qulonglong availableSize = 0;
    qulonglong mirrorSize = 0;
    qulonglong paritySize = 0;
    bool acceptable = false;
    QList<int> diskList;
    QList<quint64> capacityList;

    // rebuild() uses this to decide whether the items need updating, so a new field must be
    // compared here too, or a change in it alone goes unnoticed.
    bool operator==(const ModifyTarget &other) const
    {
        return raid == other.raid && availableSize == other.availableSize &&
               mirrorSize == other.mirrorSize && paritySize == other.paritySize &&
               acceptable == other.acceptable && diskList == other.diskList &&
               capacityList == other.capacityList;
    }
    bool operator!=(const ModifyTarget &other) const { return !(*this == other); }
};

ModifyTarget modifyTarget(int arrayId, EnumTypes::RAIDType level)
{
    ModifyTarget target;
    if (level == EnumTypes::RAID_Undefined || arrayId < 0)
        return target;
    Conditions::GetModifyTarget condition;
    condition.setID(arrayId);
    condition.setRAID(level);
    // The id and the level form the question and must be set before this call; the getters below
    // read the answer.
    Bridge::getCondition(&condition);
    // The device gives one backup figure, and the level decides what it means. A backup of 100
    // becomes paritySize 100 for RAID_5 and mirrorSize 100 for RAID_1; RAID_0 leaves both at 0.
    switch (level) {
    case EnumTypes::RAID_0:
        break;
    case EnumTypes::RAID_1:
    case EnumTypes::RAID_10:
    case EnumTypes::RAID_JBOD:
        target.mirrorSize = condition.backup();
        break;
    case EnumTypes::RAID_5:
    case EnumTypes::RAID_6:
    case EnumTypes::RAID_50:
    case EnumTypes::RAID_60:
        target.paritySize = condition.backup();
        break;
    default:
        // Here raid is still undefined, but the entry keeps its place in the list of targets.
        return target;
    }
    target.raid = level;
    target.availableSize = condition.available();
    target.acceptable = condition.acceptable();
    target.diskList = condition.diskList();
    target.capacityList = condition.capacityList();
    return target;
}

QList<qreal> toReal(const QList<quint64> &values)
{
    QList<qreal> converted;
    converted.reserve(values.size());
    // A double holds integers exactly up to 2^53; larger capacities are rounded.
    for (const quint64 value : values)
        converted.append(qreal(value));
    return converted;
}

} // namespace

class ModifyArrayWizardProxyModelPrivate
{
public:
    // The models are not owned here. A QPointer turns null when its model is destroyed, so the
    // getters don't hand out a dangling pointer.
    QPointer<Models::AdapterListModel> adapters;
    QPointer<Models::PackageVDListModel> arrays;
    QPointer<Models::PDListModel> disks;
    // A negative id means no array: rebuild() then asks nothing and createCommands() refuses.
    int packageVDID = -1;
    EnumTypes::RAIDType currentRAID = EnumTypes::RAID_Undefined;
    // Kept as a level and not as an item, so the choice survives when rebuild() replaces the
    // items.
    EnumTypes::RAIDType selected = EnumTypes::RAID_Undefined;
    QList<EnumTypes::RAIDType> supportRAIDMode;
    QString currentRaidDescription;
    qulonglong currentVDDistributionAvailable = 0;
    qulonglong currentVDDistributionBackup = 0;
    QVector<ModifyTarget> targets;
    QList<ModifyExtendedRAIDItem *> items;
    // The option last announced through futureRAIDChanged; compared by identity only.
    const ModifyExtendedRAIDItem *announcedFuture = nullptr;

    static void append(QQmlListProperty<ModifyExtendedRAIDItem> *list, ModifyExtendedRAIDItem *item)
    {
        static_cast<ModifyArrayWizardProxyModelPrivate *>(list->data)->items.append(item);
    }
    static int count(QQmlListProperty<ModifyExtendedRAIDItem> *list)
    {
        return static_cast<ModifyArrayWizardProxyModelPrivate *>(list->data)->items.size();
    }
    static ModifyExtendedRAIDItem *at(QQmlListProperty<ModifyExtendedRAIDItem> *list, int index)
    {
        // value() gives null for an index out of range, where at() would assert.
        return static_cast<ModifyArrayWizardProxyModelPrivate *>(list->data)->items.value(index);
    }
    static void clear(QQmlListProperty<ModifyExtendedRAIDItem> *list)
    {
        static_cast<ModifyArrayWizardProxyModelPrivate *>(list->data)->items.clear();
    }
};

ModifyArrayWizardProxyModel::ModifyArrayWizardProxyModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ModifyArrayWizardProxyModelPrivate>())
{}

ModifyArrayWizardProxyModel::~ModifyArrayWizardProxyModel() = default;

Models::AdapterListModel *ModifyArrayWizardProxyModel::adapterListModel() const
{
    return d->adapters;
}

void ModifyArrayWizardProxyModel::setAdapterListModel(Models::AdapterListModel *model)
{
    if (d->adapters == model)
        return;
    d->adapters = model;
    emit adapterListModelChanged();
    const auto onAdapter = [this](const Models::AdapterItem::Ptr &adapter) {
        const QList<EnumTypes::RAIDType> levels =
                adapter ? adapter->supportRAIDMode() : QList<EnumTypes::RAIDType>();
        // A rebuild costs one device query per level, so an unchanged set of levels stops here.
        if (levels == d->supportRAIDMode)
            return;
        d->supportRAIDMode = levels;
        rebuild();
    };
    if (!model)
        return onAdapter(nullptr);
    connect(model, &Models::AdapterListModel::currentItemChanged, this, onAdapter);
    // Takes over the present adapter at once instead of waiting for the next change signal.
    onAdapter(model->currentItemPtr());
}

Models::PackageVDListModel *ModifyArrayWizardProxyModel::packageVDListModel() const
{
    return d->arrays;
}

void ModifyArrayWizardProxyModel::setPackageVDListModel(Models::PackageVDListModel *model)
{
    if (d->arrays == model)
        return;
    d->arrays = model;
    emit packageVDListModelChanged();
    const auto onArray = [this](const Models::PackageVDItem::Ptr &array) {
        d->packageVDID = array ? array->id() : -1;
        d->currentRAID = array ? array->raid() : EnumTypes::RAID_Undefined;
        d->currentRaidDescription = array ? array->raidDescription() : QString();
        d->currentVDDistributionAvailable = array ? array->vdDistributionAvailable() : 0;
        // Unused space counts towards the backup share: 200 backup and 50 unused give 250.
        d->currentVDDistributionBackup =
                array ? array->vdDistributionBackup() + array->vdDistributionUnused() : 0;
        // Handlers of this signal see the new array's values while the options are still those
        // from before the rebuild.
        emit currentSchemeChanged();
        rebuild();
    };
    if (!model)
        return onArray(nullptr);
    connect(model, &Models::PackageVDListModel::currentItemChanged, this, onArray);
    onArray(model->currentItemPtr());
}

Models::PDListModel *ModifyArrayWizardProxyModel::pdListModel() const
{
    return d->disks;
}

void ModifyArrayWizardProxyModel::setPdListModel(Models::PDListModel *model)
{
    if (d->disks == model)
        return;
    d->disks = model;
    emit pdListModelChanged();
    // The disk model is only a trigger: its data is not read here, but a change in it makes
    // rebuild() ask the device again.
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { rebuild(); });
}

QQmlListProperty<ModifyExtendedRAIDItem> ModifyArrayWizardProxyModel::supportRAIDMode()
{
    return QQmlListProperty<ModifyExtendedRAIDItem>(
            this, d.get(), &ModifyArrayWizardProxyModelPrivate::append,
            &ModifyArrayWizardProxyModelPrivate::count, &ModifyArrayWizardProxyModelPrivate::at,
            &ModifyArrayWizardProxyModelPrivate::clear);
}

ModifyExtendedRAIDItem *ModifyArrayWizardProxyModel::futureRAID() const
{
    if (d->selected == EnumTypes::RAID_Undefined)
        return nullptr;
    for (ModifyExtendedRAIDItem *item : qAsConst(d->items)) {
        if (item && item->type() == d->selected)
            return item;
    }
    return nullptr;
}

QString ModifyArrayWizardProxyModel::currentRaidDescription() const
{
    return d->currentRaidDescription;
}

qulonglong ModifyArrayWizardProxyModel::currentVDDistributionAvailable() const
{
    return d->currentVDDistributionAvailable;
}

qulonglong ModifyArrayWizardProxyModel::currentVDDistributionBackup() const
{
    return d->currentVDDistributionBackup;
}

EnumTypes::RAIDType ModifyArrayWizardProxyModel::currentRAID() const
{
    return d->currentRAID;
}

bool ModifyArrayWizardProxyModel::pdSizeAvailable() const
{
    if (d->currentRAID == EnumTypes::RAID_Undefined)
        return false;
    // One target of size 0 makes this false; with no targets at all, all_of gives true.
    return std::all_of(d->targets.cbegin(), d->targets.cend(),
                       [](const ModifyTarget &target) { return target.availableSize != 0; });
}

void ModifyArrayWizardProxyModel::rebuild()
{
    QVector<ModifyTarget> fresh;
    // Without an array the fresh list stays empty, which removes the options below.
    if (d->packageVDID >= 0) {
        for (const EnumTypes::RAIDType level : qAsConst(d->supportRAIDMode))
            fresh.append(modifyTarget(d->packageVDID, level));
    }
    if (fresh != d->targets) {
        d->targets = fresh;
        // Items are kept while their number is the same, so objects bound to them stay valid and
        // just see new property values.
        if (d->items.size() != d->targets.size()) {
            for (ModifyExtendedRAIDItem *item : qAsConst(d->items)) {
                // Deletion waits for the event loop, because QML may still be using the item in
                // the handler that led here.
                if (item)
                    item->deleteLater();
            }
            d->items.clear();
            for (int i = 0; i < d->targets.size(); ++i) {
                auto *item = new ModifyExtendedRAIDItem(this);
                // Keeps the QML engine from collecting an item that this object still lists and
                // deletes itself.
                QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
                d->items.append(item);
            }
        }
        for (int i = 0; i < d->targets.size(); ++i) {
            const ModifyTarget &target = d->targets.at(i);
            ModifyExtendedRAIDItem *item = d->items.at(i);
            item->setType(target.raid);
            item->setLabel(Models::RangeModel::raidDescription(target.raid));
            item->setAvailableSize(target.availableSize);
            item->setMirrorSize(target.mirrorSize);
            item->setParitySize(target.paritySize);
            item->setEnabled(target.acceptable);
            item->setDiskList(target.diskList);
            item->setCapacityList(toReal(target.capacityList));
        }
        emit supportRAIDModeChanged();
    }
    // Checks the selection against the new targets: a level no longer offered becomes undefined,
    // and a replaced item is announced.
    select(d->selected);
}

void ModifyArrayWizardProxyModel::setSelectedLevel(EnumTypes::RAIDType level)
{
    d->selected = level;
    const ModifyExtendedRAIDItem *future = futureRAID();
    // Compares pointers, so the same level with a new item still signals, while new values in the
    // same item are left to that item's own signals.
    if (future == d->announcedFuture)
        return;
    d->announcedFuture = future;
    emit futureRAIDChanged();
}

void ModifyArrayWizardProxyModel::select(EnumTypes::RAIDType v)
{
    const bool found = std::any_of(d->targets.cbegin(), d->targets.cend(),
                                   [v](const ModifyTarget &target) { return target.raid == v; });
    setSelectedLevel(found ? v : EnumTypes::RAID_Undefined);
}

void ModifyArrayWizardProxyModel::select(int v)
{
    // Here the number is a position in the options, not a level; one out of range, such as -1,
    // clears the selection.
    setSelectedLevel(v >= 0 && v < d->targets.size() ? d->targets.at(v).raid
                                                     : EnumTypes::RAID_Undefined);
}

bool ModifyArrayWizardProxyModel::createCommands()
{
    const ModifyExtendedRAIDItem *future = futureRAID();
    if (!future) {
        qWarning() << "Can't modify array with undefined raid type";
        return false;
    }
    if (d->packageVDID < 0) {
        qWarning() << "Can't modify array with empty packageVDID:" << d->packageVDID;
        return false;
    }
    // The cancel request goes out before the change and its result is not used; only a result of 0
    // from the modify command counts as success.
    Commands::CancelRAIDRequest cancel;
    Bridge::sendCommand(&cancel);
    Commands::ModifyPackageVD modify;
    modify.setPackageVDID(d->packageVDID);
    modify.setRaid(d->selected);
    if (Bridge::sendCommand(&modify) != 0)
        return false;
    // For a JBOD array the command has already been sent here, and the result also depends on the
    // chosen option listing at least one disk.
    if (d->currentRAID == EnumTypes::RAID_JBOD)
        return !future->diskList().isEmpty();
    return true;
}

} // namespace ProxyModels
