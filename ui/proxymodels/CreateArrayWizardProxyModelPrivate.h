#pragma once

#include "AdapterItem.h"
#include "Bridge.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QObjectList>
#include <QPointer>

#include <functional>

namespace Models {
class AdapterListModel;
class PackageVDListModel;
class PDListModel;
} // namespace Models

namespace ProxyModels {

// What the device reports for one RAID level over a disk selection.
struct RAIDTargetResult
{
    bool initialization = false;
    qulonglong paritySize = 0;
    qulonglong mirrorSize = 0;
    qulonglong availableSize = 0;
};

// The state and operations the create-array and upgrade wizard models share: three lists of
// objects that the model owns (parented to it, owned by C++ for QML) and releases with
// deleteLater whenever a list is rebuilt. A list handed out by a read stays valid only until the
// next read of the same list has been followed by a turn of the event loop.
class CreateArrayWizardProxyModelPrivate
{
public:
    using TargetQuery = std::function<RAIDTargetResult(EnumTypes::RAIDType)>;

    explicit CreateArrayWizardProxyModelPrivate(QObject *owner);
    ~CreateArrayWizardProxyModelPrivate();
    CreateArrayWizardProxyModelPrivate(const CreateArrayWizardProxyModelPrivate &) = delete;
    CreateArrayWizardProxyModelPrivate &
    operator=(const CreateArrayWizardProxyModelPrivate &) = delete;

    Models::AdapterItem::Ptr currentAdapter() const;
    QList<EnumTypes::RAIDType> supportedLevels() const;
    // The supported level at a position; -1 outside the list.
    EnumTypes::RAIDType levelAt(int idx) const;

    // Rebuilds the supported-level items from the current adapter; keeps the old ones and returns
    // them when the adapter offers no level.
    QObjectList readSupportedLevels();
    // Rebuilds the copies of every disk row, in row order.
    QObjectList readDiskCopies();
    // Empties the feasible-option list, then appends one option per supported level whose query
    // reports a non-zero available size; initialization follows the query when
    // initializationFromQuery is set and stays false otherwise.
    void rebuildFeasible(const TargetQuery &query, bool initializationFromQuery);
    void releaseFeasible();

    // The mirror and parity split of a level's backup capacity.
    static void splitBackup(EnumTypes::RAIDType level, qulonglong backup, RAIDTargetResult *result);

    // Asks the device through a target condition (GetCreateTarget, GetMigrateTarget) whose other
    // fields are set: level -1 gives zeros without a query; an unusable answer gives zeros.
    // The initialization flag is left false.
    template <typename Condition>
    static RAIDTargetResult queryTarget(Condition &condition, EnumTypes::RAIDType level)
    {
        RAIDTargetResult result;
        if (level == EnumTypes::RAID_Undefined)
            return result;
        condition.setRAID(level);
        Bridge::getCondition(&condition);
        splitBackup(level, condition.backup(), &result);
        result.availableSize = condition.available();
        return result;
    }

    QObject *owner;
    QPointer<Models::AdapterListModel> adapters;
    QPointer<Models::PDListModel> disks;
    QPointer<Models::PackageVDListModel> arrays;
    QObjectList supportedItems;
    QObjectList feasibleItems;
    QObjectList diskCopies;

private:
    static void release(QObjectList &list);
    void own(QObject *object) const;
};

} // namespace ProxyModels
