/*
 * Decides which actions are offered for one array, chosen by packageVDID. Signals from the array
 * list, the disk list and a filter over the disk list all lead to updateStatus, as does a new id.
 * Each run starts from all flags false, combines what the array row supports with the state of the
 * other arrays and disks, and then signals, so the getters only return stored results.
 */
#include "PackageVDItemManageFunctionHelper.h"

#include "FreePDFilterProxyModel.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"

#include <algorithm>

namespace Helpers {

class PackageVDItemManageFunctionHelperPrivate
{
public:
    int packageVDID = -1;
    bool canAddSpareDrive = false;
    bool canDeleteArray = false;
    bool canModifyArray = false;
    bool canRunInitialization = false;
    bool canRunMigration = false;
    bool canRunUpgrade = false;
    bool hasMediaPatrolItem = false;
    // Held by value, so the filter lives exactly as long as this private object. Only its count is
    // used, as the answer to whether a free disk exists.
    ProxyModels::FreePDFilterProxyModel freeDisks;
};

PackageVDItemManageFunctionHelper::PackageVDItemManageFunctionHelper(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PackageVDItemManageFunctionHelperPrivate>())
{
    auto *arrays = Models::PackageVDListModel::instance(nullptr, nullptr);
    auto *disks = Models::PDListModel::instance(nullptr, nullptr);
    // The filter needs its source before its count means anything; updateStatus reads that count
    // and never sets the source itself.
    d->freeDisks.setSourceModel(disks);
    connect(&d->freeDisks, &ProxyModels::AbstractSortFilterProxyModel::countChanged, this,
            &PackageVDItemManageFunctionHelper::updateStatus);
    connect(arrays, &QAbstractItemModel::dataChanged, this,
            &PackageVDItemManageFunctionHelper::updateStatus);
    connect(arrays, &Models::PackageVDListModel::currentItemChanged, this,
            &PackageVDItemManageFunctionHelper::updateStatus);
    connect(arrays, &Models::AbstractListModel::countChanged, this,
            &PackageVDItemManageFunctionHelper::updateStatus);
    connect(disks, &QAbstractItemModel::dataChanged, this,
            &PackageVDItemManageFunctionHelper::updateStatus);
    connect(disks, &Models::AbstractListModel::countChanged, this,
            &PackageVDItemManageFunctionHelper::updateStatus);
}

PackageVDItemManageFunctionHelper::~PackageVDItemManageFunctionHelper() = default;

int PackageVDItemManageFunctionHelper::packageVDID() const
{
    return d->packageVDID;
}

void PackageVDItemManageFunctionHelper::setPackageVDID(int packageVDID)
{
    if (d->packageVDID == packageVDID)
        return;
    // Stored before the signal, because updateStatus looks the array up by this value. Handlers of
    // packageVDIDChanged still see the flags of the previous array.
    d->packageVDID = packageVDID;
    emit packageVDIDChanged();
    updateStatus();
}

bool PackageVDItemManageFunctionHelper::canAddSpareDrive() const
{
    return d->canAddSpareDrive;
}

bool PackageVDItemManageFunctionHelper::canDeleteArray() const
{
    return d->canDeleteArray;
}

bool PackageVDItemManageFunctionHelper::canModifyArray() const
{
    return d->canModifyArray;
}

bool PackageVDItemManageFunctionHelper::canRunInitialization() const
{
    return d->canRunInitialization;
}

bool PackageVDItemManageFunctionHelper::canRunMigration() const
{
    return d->canRunMigration;
}

bool PackageVDItemManageFunctionHelper::canRunUpgrade() const
{
    return d->canRunUpgrade;
}

bool PackageVDItemManageFunctionHelper::hasMediaPatrolItem() const
{
    return d->hasMediaPatrolItem;
}

void PackageVDItemManageFunctionHelper::updateStatus()
{
    // Clearing first means that an id found in no row leaves every action off, instead of keeping
    // the answers for an array that is gone.
    d->canAddSpareDrive = d->canDeleteArray = d->canModifyArray = false;
    d->canRunInitialization = d->canRunMigration = d->canRunUpgrade = false;
    d->hasMediaPatrolItem = false;
    if (d->packageVDID == -1)
        return;

    const QVector<Models::PackageVDItem::Ptr> &arrays =
            Models::PackageVDListModel::instance(nullptr, nullptr)->items();
    const int row = Models::findRow(arrays, [this](const Models::PackageVDItem &array) {
        return array.id() == d->packageVDID;
    });
    if (row >= 0) {
        const Models::PackageVDItem &array = *arrays.at(row);
        const bool freeDisk = d->freeDisks.count() > 0;
        // Looks at all arrays, not just the chosen one: while array 1 migrates, array 2 can be
        // neither migrated nor upgraded, yet its deletion and modification depend only on its own
        // support flags.
        const bool migrating = std::any_of(
                arrays.cbegin(), arrays.cend(), [](const Models::PackageVDItem::Ptr &other) {
                    return other && other->vdBGA() == EnumTypes::VDBGA_Migrate;
                });
        d->canRunInitialization = array.supportInitialization();
        // Adding a spare, migrating and upgrading each take a free disk, so support alone is not
        // enough for these three.
        d->canAddSpareDrive = array.supportAddSpareDrive() && freeDisk;
        d->canDeleteArray = array.supportDeleteArray();
        d->canModifyArray = array.supportModifyArray();
        d->canRunMigration = !migrating && array.supportMigration() && freeDisk;
        d->canRunUpgrade = !migrating && array.supportUpgrade() && freeDisk;

        // Only the array's present disks are considered. With members 1 and 2, a check on disk 2
        // sets the flag and a check on disk 3 does not.
        const QList<int> members = array.disks();
        const QVector<Models::PDItem::Ptr> &disks =
                Models::PDListModel::instance(nullptr, nullptr)->items();
        // The disk's state is tested before its membership, so the member list is searched only
        // for disks under check; null entries are skipped.
        d->hasMediaPatrolItem = std::any_of(
                disks.cbegin(), disks.cend(), [&members](const Models::PDItem::Ptr &disk) {
                    return disk && disk->pdBGA() == EnumTypes::PDBGA_MediaPatrol &&
                           members.contains(disk->id());
                });
    }
    // Both signals are sent after all flags are final, also when the id was not found, so bindings
    // then read the cleared values. They are sent on each such run, whether or not a value
    // changed.
    emit statusChanged();
    emit hasMediaPatrolItemChanged();
}

} // namespace Helpers
