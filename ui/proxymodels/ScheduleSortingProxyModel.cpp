/*
 * Filters the schedule list down to one array of one adapter and sorts what is left by named roles
 * of the source model. The two filter keys live in members; their setters store the new key and
 * invalidate, which makes the proxy run filterAcceptsRow again. Sort requests end in sortBy, which
 * lets sortByToggling pick the order and then signals both sort properties. Row removal goes to
 * removeProxyRows, so it deletes from the schedule list itself.
 */
#include "ScheduleSortingProxyModel.h"

#include "ProxyRowRemoval.h"
#include "ProxySortToggle.h"
#include "ScheduleListModel.h"
#include "VariantCompare.h"

#include <QDate>
#include <QDebug>
#include <QTime>

namespace ProxyModels {

ScheduleSortingProxyModel::ScheduleSortingProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The source comes first because role names are looked up through it; without it
    // sortByStartDateTime would find no such role and only log a warning.
    setSourceModel(Models::ScheduleListModel::instance(nullptr, nullptr));
    setDynamicSortFilter(true);
    sortByStartDateTime();
}

ScheduleSortingProxyModel::~ScheduleSortingProxyModel() = default;

int ScheduleSortingProxyModel::roleOf(const QByteArray &name) const
{
    return roleNames().key(name, -1);
}

QString ScheduleSortingProxyModel::sortRoleName() const
{
    return QString::fromUtf8(roleNames().value(sortRole()));
}

void ScheduleSortingProxyModel::setSortRoleName(const QString &name)
{
    // Returning here keeps the order when the current role is assigned again; sortBy would flip
    // it, as the invokable sort methods do.
    if (name == sortRoleName())
        return;
    const int role = roleOf(name.toLocal8Bit());
    if (role == -1) {
        qWarning().noquote() << "Missing sorting role:" << name;
        return;
    }
    sortBy(role);
}

QString ScheduleSortingProxyModel::adapterSN() const
{
    return m_adapterSN;
}

void ScheduleSortingProxyModel::setAdapterSN(const QString &adapterSN)
{
    if (m_adapterSN == adapterSN)
        return;
    m_adapterSN = adapterSN;
    emit adapterSNChanged();
    // filterAcceptsRow reads m_adapterSN, so the new serial must be stored before the rows are
    // filtered again.
    invalidate();
}

int ScheduleSortingProxyModel::packageVDID() const
{
    return m_packageVDID;
}

void ScheduleSortingProxyModel::setPackageVDID(int packageVDID)
{
    if (m_packageVDID == packageVDID)
        return;
    m_packageVDID = packageVDID;
    emit packageVDIDChanged();
    invalidate();
}

bool ScheduleSortingProxyModel::removeRows(int row, int count, const QModelIndex &)
{
    return removeProxyRows(*this, row, count);
}

bool ScheduleSortingProxyModel::remove(int row, int count)
{
    return removeRows(row, count);
}

bool ScheduleSortingProxyModel::remove(int row)
{
    return removeRows(row, 1);
}

void ScheduleSortingProxyModel::sortBy(int role)
{
    sortByToggling(*this, role, Qt::AscendingOrder);
    emit sortRoleNameChanged();
    emit sortOrderChanged();
}

void ScheduleSortingProxyModel::sortByRoleNamed(const QByteArray &name)
{
    const int role = roleOf(name);
    if (role == -1) {
        qWarning().noquote() << "Missing sorting role:" << QString::fromLatin1(name);
        return;
    }
    sortBy(role);
}

void ScheduleSortingProxyModel::sortByVDBGAType()
{
    sortByRoleNamed("vdBGAType");
}

void ScheduleSortingProxyModel::sortByTarget()
{
    sortByRoleNamed("target");
}

void ScheduleSortingProxyModel::sortByStartDateTime()
{
    sortByRoleNamed("startDateTime");
}

void ScheduleSortingProxyModel::sortByScheduleType()
{
    sortByRoleNamed("scheduleType");
}

bool ScheduleSortingProxyModel::filterAcceptsRow(int sourceRow,
                                                 const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex at = source ? source->index(sourceRow, 0, sourceParent) : QModelIndex();
    if (at.row() < 0)
        return false;
    // A role the source does not name rejects the row, so the view stays empty rather than showing
    // jobs of other adapters.
    const int serialRole = roleOf("adapterSN");
    if (serialRole == -1) {
        qWarning() << "Missing sorting role: adapterSN";
        return false;
    }
    if (source->data(at, serialRole).toString() != m_adapterSN)
        return false;
    const int arrayRole = roleOf("packageVDID");
    if (arrayRole == -1) {
        qWarning() << "Missing sorting role: packageVDID";
        return false;
    }
    return source->data(at, arrayRole).toInt() == m_packageVDID;
}

bool ScheduleSortingProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    // Other roles use the general comparison, where unordered values are less in neither direction
    // and count as ties.
    if (sortRole() != roleOf("startDateTime"))
        return variantLess(source->data(left, sortRole()), source->data(right, sortRole()));
    // By the time of day, then by the date of startDateTime, the listed date; a row without a
    // date (a repeating job that has run) comes before the dated rows of its time, a row without
    // a time after every other.
    const int timeRole = roleOf("settingTime");
    const QTime leftTime = source->data(left, timeRole).toTime();
    const QTime rightTime = source->data(right, timeRole).toTime();
    // A descending sort calls this with the sides swapped, so rows without a time then come first.
    if (leftTime.isValid() != rightTime.isValid())
        return leftTime.isValid();
    // 08:00 tomorrow sorts before 09:00 today, since the date only decides between equal times;
    // two missing times count as equal too.
    if (leftTime != rightTime)
        return leftTime < rightTime;
    const QDate leftDate = source->data(left, sortRole()).toDateTime().date();
    const QDate rightDate = source->data(right, sortRole()).toDateTime().date();
    if (leftDate.isValid() != rightDate.isValid())
        return rightDate.isValid();
    return leftDate < rightDate;
}

} // namespace ProxyModels
