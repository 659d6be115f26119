#pragma once

#include <QObject>

#include <memory>

namespace Helpers {

class PackageVDItemManageFunctionHelperPrivate;

// Which actions the array page offers for the array packageVDID, recomputed from the array and
// disk lists whenever they change. Without a matching array every flag is false. GUI thread only.
class PackageVDItemManageFunctionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(bool canAddSpareDrive READ canAddSpareDrive NOTIFY statusChanged)
    Q_PROPERTY(bool canDeleteArray READ canDeleteArray NOTIFY statusChanged)
    Q_PROPERTY(bool canModifyArray READ canModifyArray NOTIFY statusChanged)
    Q_PROPERTY(bool canRunInitialization READ canRunInitialization NOTIFY statusChanged)
    Q_PROPERTY(bool canRunMigration READ canRunMigration NOTIFY statusChanged)
    Q_PROPERTY(bool canRunUpgrade READ canRunUpgrade NOTIFY statusChanged)
    Q_PROPERTY(bool hasMediaPatrolItem READ hasMediaPatrolItem NOTIFY hasMediaPatrolItemChanged)

public:
    explicit PackageVDItemManageFunctionHelper(QObject *parent = nullptr);
    ~PackageVDItemManageFunctionHelper() override;

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    bool canAddSpareDrive() const;
    bool canDeleteArray() const;
    bool canModifyArray() const;
    bool canRunInitialization() const;
    bool canRunMigration() const;
    bool canRunUpgrade() const;
    // Some disk of the array runs a disk check.
    bool hasMediaPatrolItem() const;

public slots:
    void updateStatus();

signals:
    void packageVDIDChanged();
    void statusChanged();
    void hasMediaPatrolItemChanged();

private:
    std::unique_ptr<PackageVDItemManageFunctionHelperPrivate> d;
};

} // namespace Helpers
