/*
 * Declares a row filter with two writable bounds whose defaults let every source row through.
 */
#pragma once

#include "AbstractSortFilterProxyModel.h"

#include <limits>

namespace ProxyModels {

// The source rows from minIndex to maxIndex, both included.
class LimitedProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int minIndex READ minIndex WRITE setMinIndex NOTIFY minIndexChanged)
    Q_PROPERTY(int maxIndex READ maxIndex WRITE setMaxIndex NOTIFY maxIndexChanged)

public:
    explicit LimitedProxyModel(QObject *parent = nullptr);
    ~LimitedProxyModel() override;

    int minIndex() const;
    // The bounds are not checked against each other, so they can be set in either order.
    void setMinIndex(int minIndex);
    int maxIndex() const;
    void setMaxIndex(int maxIndex);

signals:
    void minIndexChanged();
    void maxIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_minIndex = 0;
    // The largest int means no upper limit, so rows added later also show.
    int m_maxIndex = std::numeric_limits<int>::max();
};

} // namespace ProxyModels
