#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace ProxyModels {

// The scheduled jobs of array packageVDID of adapter adapterSN, sortable by job kind, target,
// start time (the time of day, then the listed date) or repeat kind; starts sorted by start time
// ascending. Source: the schedule list.
class ScheduleSortingProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(
            QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY sortRoleNameChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)

public:
    explicit ScheduleSortingProxyModel(QObject *parent = nullptr);
    ~ScheduleSortingProxyModel() override;

    QString sortRoleName() const;
    void setSortRoleName(const QString &name);
    QString adapterSN() const;
    void setAdapterSN(const QString &adapterSN);
    int packageVDID() const;
    void setPackageVDID(int packageVDID);

    // Removes the jobs behind proxy rows row to row + count - 1 (see removeProxyRows).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE void sortByVDBGAType();
    Q_INVOKABLE void sortByTarget();
    Q_INVOKABLE void sortByStartDateTime();
    Q_INVOKABLE void sortByScheduleType();

signals:
    void sortOrderChanged();
    void sortRoleNameChanged();
    void adapterSNChanged();
    void packageVDIDChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int roleOf(const QByteArray &name) const;
    void sortByRoleNamed(const QByteArray &name);
    void sortBy(int role);

    QString m_adapterSN;
    int m_packageVDID = -1;
};

} // namespace ProxyModels
