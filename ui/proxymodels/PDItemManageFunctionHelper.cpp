/*
 * Works out which actions are possible for one disk and puts into words why a disk check is not.
 * The constructor ties the signals of the disk list and the array list to updateStatus, and
 * setPdID calls it directly. That slot reads both lists afresh, stores its results in the private
 * object and emits statusChanged; the getters only hand out what the last run stored.
 */
#include "PDItemManageFunctionHelper.h"

#include "PDListModel.h"
#include "PackageVDListModel.h"

#include <QStringList>

#include <algorithm>

namespace Helpers {

class PDItemManageFunctionHelperPrivate
{
public:
    // -1 stands for no disk chosen; updateStatus then returns before it reads either list.
    int pdID = -1;
    bool canRunMigration = false;
    bool canRunMediaPatrol = false;
    bool canRunFreePD = false;
    bool canRunSparePD = false;
    // The two sentences about the disk check, kept as translated text so that the getters need no
    // lists.
    QString general;
    QString extended;
};

PDItemManageFunctionHelper::PDItemManageFunctionHelper(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PDItemManageFunctionHelperPrivate>())
{
    // Both lists matter: a disk's own row tells what it supports and is doing, while the array
    // rows tell whether a migration or another activity stands in the way.
    auto *disks = Models::PDListModel::instance(nullptr, nullptr);
    auto *arrays = Models::PackageVDListModel::instance(nullptr, nullptr);
    connect(disks, &QAbstractItemModel::dataChanged, this,
            &PDItemManageFunctionHelper::updateStatus);
    connect(disks, &Models::PDListModel::currentItemChanged, this,
            &PDItemManageFunctionHelper::updateStatus);
    connect(disks, &Models::AbstractListModel::countChanged, this,
            &PDItemManageFunctionHelper::updateStatus);
    connect(arrays, &QAbstractItemModel::dataChanged, this,
            &PDItemManageFunctionHelper::updateStatus);
    connect(arrays, &Models::PackageVDListModel::currentItemChanged, this,
            &PDItemManageFunctionHelper::updateStatus);
    connect(arrays, &Models::AbstractListModel::countChanged, this,
            &PDItemManageFunctionHelper::updateStatus);
}

PDItemManageFunctionHelper::~PDItemManageFunctionHelper() = default;

int PDItemManageFunctionHelper::pdID() const
{
    return d->pdID;
}

void PDItemManageFunctionHelper::setPdID(int pdID)
{
    if (d->pdID == pdID)
        return;
    // The id is stored before the signal, but the flags still describe the previous disk while
    // pdIDChanged handlers run; they are brought up to date by the call that follows.
    d->pdID = pdID;
    emit pdIDChanged();
    updateStatus();
}

bool PDItemManageFunctionHelper::canRunMigration() const
{
    return d->canRunMigration;
}

bool PDItemManageFunctionHelper::canRunMediaPatrol() const
{
    return d->canRunMediaPatrol;
}

bool PDItemManageFunctionHelper::canRunFreePD() const
{
    return d->canRunFreePD;
}

bool PDItemManageFunctionHelper::canRunSparePD() const
{
    return d->canRunSparePD;
}

QString PDItemManageFunctionHelper::mediaPatrolGeneralProhibitionString() const
{
    return d->general;
}

QString PDItemManageFunctionHelper::mediaPatrolExtendedProhibitionString() const
{
    return d->extended;
}

void PDItemManageFunctionHelper::updateStatus()
{
    if (d->pdID == -1)
        return;
    const QVector<Models::PDItem::Ptr> &disks =
            Models::PDListModel::instance(nullptr, nullptr)->items();
    // Ids are searched for rather than used as positions, since a disk's row in the list need not
    // equal its id.
    const int row = Models::findRow(
            disks, [this](const Models::PDItem &disk) { return disk.id() == d->pdID; });
    if (row < 0) {
        emit statusChanged();
        return;
    }
    const Models::PDItem &disk = *disks.at(row);
    const QVector<Models::PackageVDItem::Ptr> &arrays =
            Models::PackageVDListModel::instance(nullptr, nullptr)->items();

    // One migrating array anywhere blocks migration for this disk, even if the disk has nothing to
    // do with that array. Null entries are passed over.
    const bool migrating = std::any_of(
            arrays.cbegin(), arrays.cend(), [](const Models::PackageVDItem::Ptr &array) {
                return array && array->vdBGA() == EnumTypes::VDBGA_Migrate;
            });
    d->canRunMigration = disk.supportMigration() && !disk.mediaPatrolRunningOnDrive() &&
                         !disk.isAssigned() && !migrating;

    const QString afterOperation =
            tr("You can run disk check after the current operation is complete.");
    // Collects the ids of all disks under check, this one included. The branch for this disk's own
    // check comes before the one that uses the list, so the text there names other disks.
    QStringList checking;
    for (const Models::PDItem::Ptr &other : disks) {
        if (other && other->pdBGA() == EnumTypes::PDBGA_MediaPatrol)
            checking.append(QString::number(other->id()));
    }
    // Not every branch below sets this sentence, so it is emptied first; a disk without support
    // for the check ends up with none.
    d->general.clear();
    if (!disk.supportMediaPatrol()) {
        // The branches run from the most specific reason to the least: no support, this disk being
        // checked, another disk being checked, then activity of the array that holds it.
        d->canRunMediaPatrol = false;
    } else if (disk.pdBGA() == EnumTypes::PDBGA_MediaPatrol) {
        d->canRunMediaPatrol = false;
        // Both sentences get the same progress text. Only %1 is replaced and the last percent sign
        // stays: 85 gives "Checking disk (85%)".
        d->general = d->extended = tr("Checking disk (%1%)", "For example: Checking disk (85%)")
                                           .arg(disk.bgaPercentage());
    } else if (!checking.isEmpty()) {
        d->canRunMediaPatrol = false;
        // One check at a time is allowed across the whole disk list. With disks 3 and 5 under
        // check, disk 7 gets "Checking disk 3,5".
        d->extended = tr("Checking disk %1").arg(checking.join(QLatin1Char(',')));
        d->general = afterOperation;
    } else {
        const int id = disk.id();
        // Target disks count as well as present members, so a disk that an array lists only as a
        // target is also held back by that array's activity.
        const int arrayRow = Models::findRow(arrays, [id](const Models::PackageVDItem &array) {
            return array.disks().contains(id) || array.targetDisks().contains(id);
        });
        // Zero means idle here, and a disk that belongs to no array is treated the same way, which
        // leaves the check available.
        const int activity = arrayRow >= 0 ? int(arrays.at(arrayRow)->vdBGA()) : 0;
        d->canRunMediaPatrol = activity == 0;
        // Any activity other than zero blocks the check, including values that have no case in the
        // switch.
        if (activity != 0) {
            d->general = afterOperation;
            switch (activity) {
            case EnumTypes::VDBGA_Rebuild:
                d->extended = tr("Rebuild in progress");
                break;
            case EnumTypes::VDBGA_CheckAndFix:
                d->extended = tr("Consistency check and fix in progress");
                break;
            case EnumTypes::VDBGA_CheckOnly:
                d->extended = tr("Consistency check in progress");
                break;
            case EnumTypes::VDBGA_InitQuick:
            case EnumTypes::VDBGA_InitBackGround:
            case EnumTypes::VDBGA_InitForeGround:
                d->extended = tr("Initialization in progress");
                break;
            case EnumTypes::VDBGA_Migrate:
                d->extended = tr("Upgrade in progress");
                break;
            case EnumTypes::VDBGA_MediaPatrol:
                d->extended = tr("Disk check in progress");
                break;
            default:
                break;
            }
        }
    }

    // A disk must be able to serve as a spare, not be under check and not be assigned yet. The
    // spare action below has the same conditions, so it takes over the result.
    d->canRunFreePD =
            disk.supportSpare() && !disk.mediaPatrolRunningOnDrive() && !disk.isAssigned();
    d->canRunSparePD = d->canRunFreePD;
    emit statusChanged();
}

} // namespace Helpers
