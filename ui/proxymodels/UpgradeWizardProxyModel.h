#pragma once

#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QObjectList>

#include <memory>

namespace ProxyModels {

class CreateArrayWizardProxyModelPrivate;

// What the upgrade wizard may turn the current array into once the user adds disks: the
// adapter's levels, the levels the enlarged array can take with their capacities (asked
// synchronously through GetMigrateTarget), the disks and the spare candidates. Lists are owned
// and released as in CreateArrayWizardProxyModel: supportRAIDMode and availablePD are rebuilt
// on every read and the previous read's objects go when the event loop turns. GUI thread only.
class UpgradeWizardProxyModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObjectList supportRAIDMode READ supportRAIDMode)
    Q_PROPERTY(QObjectList calculateRAIDList READ calculateRAIDList)
    Q_PROPERTY(QObjectList availablePD READ availablePD)

public:
    explicit UpgradeWizardProxyModel(QObject *parent = nullptr);
    ~UpgradeWizardProxyModel() override;

    QObjectList supportRAIDMode();
    QObjectList calculateRAIDList() const;
    QObjectList availablePD();

    Q_INVOKABLE EnumTypes::RAIDType findRAIDById(int idx) const;
    // diskIdx: the disks added to the current array.
    Q_INVOKABLE void calculateRAIDListForDisks(const QList<int> &diskIdx);
    // The ids of the free disks that could serve the current array as spares; empty without a
    // current array.
    Q_INVOKABLE QList<int> availablePDAsSpare() const;

private:
    std::unique_ptr<CreateArrayWizardProxyModelPrivate> d;
};

} // namespace ProxyModels
