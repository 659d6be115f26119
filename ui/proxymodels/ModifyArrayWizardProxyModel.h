#pragma once

#include "EnumTypes.h"
#include "ModifyExtendedRAIDItem.h"

#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include <memory>

namespace Models {
class AdapterListModel;
class PackageVDListModel;
class PDListModel;
} // namespace Models

namespace ProxyModels {

class ModifyArrayWizardProxyModelPrivate;

// The modification wizard of the two-bay enclosures: one option per RAID level of the current
// adapter, filled from the device's GetModifyTarget answer for the current array (asked
// synchronously again on every change of the adapter's levels, the current array or any disk
// row), the selected future level, and the commands that start the change.
//
// QML assigns the program's list models once; connections to a model assigned earlier stay.
// The option items belong to the model; they are recreated (the old ones released with
// deleteLater) only when their number changes, and refilled in place otherwise. GUI thread only.
class ModifyArrayWizardProxyModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Models::AdapterListModel *adapterListModel READ adapterListModel WRITE
                       setAdapterListModel NOTIFY adapterListModelChanged)
    Q_PROPERTY(Models::PackageVDListModel *packageVDListModel READ packageVDListModel WRITE
                       setPackageVDListModel NOTIFY packageVDListModelChanged)
    Q_PROPERTY(Models::PDListModel *pdListModel READ pdListModel WRITE setPdListModel NOTIFY
                       pdListModelChanged)
    Q_PROPERTY(QQmlListProperty<ProxyModels::ModifyExtendedRAIDItem> supportRAIDMode READ
                       supportRAIDMode NOTIFY supportRAIDModeChanged)
    Q_PROPERTY(ProxyModels::ModifyExtendedRAIDItem *futureRAID READ futureRAID NOTIFY
                       futureRAIDChanged)
    Q_PROPERTY(
            QString currentRaidDescription READ currentRaidDescription NOTIFY currentSchemeChanged)
    Q_PROPERTY(qulonglong currentVDDistributionAvailable READ currentVDDistributionAvailable NOTIFY
                       currentSchemeChanged)
    Q_PROPERTY(qulonglong currentVDDistributionBackup READ currentVDDistributionBackup NOTIFY
                       currentSchemeChanged)
    Q_PROPERTY(EnumTypes::RAIDType currentRAID READ currentRAID NOTIFY currentSchemeChanged)
    Q_PROPERTY(bool pdSizeAvailable READ pdSizeAvailable NOTIFY supportRAIDModeChanged)

public:
    explicit ModifyArrayWizardProxyModel(QObject *parent = nullptr);
    ~ModifyArrayWizardProxyModel() override;

    Models::AdapterListModel *adapterListModel() const;
    void setAdapterListModel(Models::AdapterListModel *model);
    Models::PackageVDListModel *packageVDListModel() const;
    void setPackageVDListModel(Models::PackageVDListModel *model);
    Models::PDListModel *pdListModel() const;
    void setPdListModel(Models::PDListModel *model);

    QQmlListProperty<ModifyExtendedRAIDItem> supportRAIDMode();
    // The option of the selected level, or null.
    ModifyExtendedRAIDItem *futureRAID() const;
    QString currentRaidDescription() const;
    qulonglong currentVDDistributionAvailable() const;
    qulonglong currentVDDistributionBackup() const;
    EnumTypes::RAIDType currentRAID() const;
    // False without a current array level; otherwise whether every level has a non-zero
    // available size.
    bool pdSizeAvailable() const;

    // Selects a level by value (-1 when no option has it).
    Q_INVOKABLE void select(EnumTypes::RAIDType v);
    // Selects the level of the option at position v (-1 outside the options).
    Q_INVOKABLE void select(int v);
    // Sends CancelRAIDRequest, then ModifyPackageVD for the current array and the selected level.
    // False (logged) without a selection or array, false when the change is refused, and false
    // from JBOD when the device named no disk for the new level.
    Q_INVOKABLE bool createCommands();

signals:
    void adapterListModelChanged();
    void packageVDListModelChanged();
    void pdListModelChanged();
    void supportRAIDModeChanged();
    void futureRAIDChanged();
    void currentSchemeChanged();

private:
    void rebuild();
    void setSelectedLevel(EnumTypes::RAIDType level);

    std::unique_ptr<ModifyArrayWizardProxyModelPrivate> d;
};

} // namespace ProxyModels
