/*
 * Adds row numbers, role names and a count to the standard sort and filter proxy. setSourceModel()
 * copies the source's role table in both directions, number to name and name to number, and
 * roleNames(), get() and sourceValue() work from those copies. Changes in the source's rows or
 * layout invalidate the whole mapping, while the proxy's own change signals drive countChanged.
 */
#include "AbstractSortFilterProxyModel.h"

namespace ProxyModels {

AbstractSortFilterProxyModel::AbstractSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // countChanged means that the count may differ: a layout change, for instance a plain re-sort,
    // emits it with the same number of rows.
    connect(this, &QAbstractItemModel::rowsInserted, this,
            &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this,
            &AbstractSortFilterProxyModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this,
            &AbstractSortFilterProxyModel::countChanged);
    // Keeps the view filtered and sorted when source data changes, which the connections in
    // setSourceModel() do not cover.
    setDynamicSortFilter(true);
}

AbstractSortFilterProxyModel::~AbstractSortFilterProxyModel() = default;

int AbstractSortFilterProxyModel::count() const
{
    return rowCount(QModelIndex());
}

QVariant AbstractSortFilterProxyModel::sourceData(const QModelIndex &sourceIndex,
                                                  const QString &roleName) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return {};
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = source->roleNames();
    int role = -1;
    // The table is keyed by role number, so finding a name takes a scan. sourceIndex must belong
    // to the source model, not to this proxy.
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        if (it.value() == name) {
            role = it.key();
            break;
        }
    }
    return source->data(sourceIndex, role);
}

QVariant AbstractSortFilterProxyModel::sourceData(const QModelIndex &sourceIndex, int role) const
{
    const QAbstractItemModel *source = sourceModel();
    return source ? source->data(sourceIndex, role) : QVariant();
}

int AbstractSortFilterProxyModel::roleForName(const QString &roleName) const
{
    return roleOf(roleName.toUtf8());
}

QVariantMap AbstractSortFilterProxyModel::get(int row) const
{
    QVariantMap values;
    const QModelIndex at = index(row, 0);
    // Reads through the proxy's data(), so row counts filtered and sorted rows.
    for (auto it = m_roleNames.constBegin(); it != m_roleNames.constEnd(); ++it)
        values.insert(QString::fromUtf8(it.value()), data(at, it.key()));
    return values;
}

QVariant AbstractSortFilterProxyModel::get(int row, const QString &roleName) const
{
    return data(index(row, 0), roleForName(roleName));
}

QModelIndex AbstractSortFilterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    return QSortFilterProxyModel::mapToSource(proxyIndex);
}

QModelIndex AbstractSortFilterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    return QSortFilterProxyModel::mapFromSource(sourceIndex);
}

int AbstractSortFilterProxyModel::mapToSource(int proxyRow) const
{
    // Resolves to the index overload. If the filter keeps source rows 2 and 5 in that order, proxy
    // row 1 gives 5 and proxy row 2 gives -1.
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    return source.isValid() ? source.row() : -1;
}

int AbstractSortFilterProxyModel::mapFromSource(int sourceRow) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return -1;
    // A source row that the filter rejects has no proxy index and gives -1, just like a row out of
    // range.
    const QModelIndex proxy = mapFromSource(source->index(sourceRow, 0));
    return proxy.isValid() ? proxy.row() : -1;
}

void AbstractSortFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Going on with the same model would connect the signals below a second time.
    if (model == sourceModel())
        return;
    // The copy is in place before the base announces the new source, so handlers of
    // sourceModelChanged already look roles up in it.
    m_roleNames = model ? model->roleNames() : QHash<int, QByteArray>();
    m_roleByName.clear();
    // If two roles share a name, the one visited last wins, and the hash does not define that
    // order.
    for (auto it = m_roleNames.constBegin(); it != m_roleNames.constEnd(); ++it)
        m_roleByName.insert(it.value(), it.key());
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // invalidate() evaluates every row again, so a filter or sort whose result for one row depends
    // on other rows stays correct after a structural change.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            &AbstractSortFilterProxyModel::invalidate);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            &AbstractSortFilterProxyModel::invalidate);
    connect(model, &QAbstractItemModel::modelReset, this,
            &AbstractSortFilterProxyModel::invalidate);
    connect(model, &QAbstractItemModel::layoutChanged, this,
            &AbstractSortFilterProxyModel::invalidate);
}

QHash<int, QByteArray> AbstractSortFilterProxyModel::roleNames() const
{
    // Roles that the source adds later do not appear here until another source is set.
    return m_roleNames;
}

int AbstractSortFilterProxyModel::roleOf(const QByteArray &name) const
{
    return m_roleByName.value(name, -1);
}

// Takes the row and parent in the form filterAcceptsRow() receives them, so a subclass can pass
// its arguments straight on.
QVariant AbstractSortFilterProxyModel::sourceValue(int sourceRow, const QModelIndex &parent,
                                                   const QByteArray &name) const
{
    const int role = roleOf(name);
    const QAbstractItemModel *source = sourceModel();
    if (role < 0 || !source)
        return {};
    const QModelIndex at = source->index(sourceRow, 0, parent);
    // An invalid index has row -1, so this catches a row out of range.
    if (at.row() < 0)
        return {};
    return source->data(at, role);
}

} // namespace ProxyModels
