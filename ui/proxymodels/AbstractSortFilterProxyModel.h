#pragma once

#include <QByteArray>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QVariantMap>

namespace ProxyModels {

// Base of the filters and sorters that QML binds to: the list models' row access (count, get,
// roleForName), mapping between proxy and source rows as plain row numbers, and a view that
// follows its source (every structural change of the source re-filters and re-sorts the whole
// view). Role names are the source's role table as it stood when the source was set; every
// lookup by name goes to that copy. GUI thread only.
class AbstractSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AbstractSortFilterProxyModel(QObject *parent = nullptr);
    ~AbstractSortFilterProxyModel() override;

    // Rows under the invalid parent.
    int count() const;

    // The role is looked up in the source's current role table (-1 when absent).
    Q_INVOKABLE QVariant sourceData(const QModelIndex &sourceIndex, const QString &roleName) const;
    Q_INVOKABLE QVariant sourceData(const QModelIndex &sourceIndex, int role) const;
    // The role named roleName (UTF-8) in the proxy's role names, else -1, silently.
    Q_INVOKABLE int roleForName(const QString &roleName) const;
    // Every role name with the proxy's data at (row, 0); no range check, so a row outside the
    // proxy gives invalid values.
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString &roleName) const;

    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    // -1 when the row maps to no valid index (or, for mapFromSource, without a source).
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    Q_INVOKABLE int mapFromSource(int sourceRow) const;

    // Setting the current source again changes nothing. Connections to an earlier source stay.
    void setSourceModel(QAbstractItemModel *model) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    // The role named name in the copied role names, or -1.
    int roleOf(const QByteArray &name) const;
    // The source's value of the named role at (sourceRow, 0) under parent; invalid when the
    // role is missing or the index is invalid.
    QVariant sourceValue(int sourceRow, const QModelIndex &parent, const QByteArray &name) const;

private:
    QHash<int, QByteArray> m_roleNames;
    QHash<QByteArray, int> m_roleByName;
};

} // namespace ProxyModels
