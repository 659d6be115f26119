/*
 * Shows a window of source rows chosen by row number; a changed bound re-runs the filter.
 */
#include "LimitedProxyModel.h"

namespace ProxyModels {

LimitedProxyModel::LimitedProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{}

LimitedProxyModel::~LimitedProxyModel() = default;

int LimitedProxyModel::minIndex() const
{
    return m_minIndex;
}

void LimitedProxyModel::setMinIndex(int minIndex)
{
    if (m_minIndex == minIndex)
        return;
    m_minIndex = minIndex;
    emit minIndexChanged();
    invalidateFilter();
}

int LimitedProxyModel::maxIndex() const
{
    return m_maxIndex;
}

void LimitedProxyModel::setMaxIndex(int maxIndex)
{
    if (m_maxIndex == maxIndex)
        return;
    m_maxIndex = maxIndex;
    emit maxIndexChanged();
    invalidateFilter();
}

bool LimitedProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Counts source rows, not sorted ones: bounds 2 and 4 let rows 2, 3 and 4 through. A minimum
    // above the maximum lets nothing through.
    return m_minIndex <= sourceRow && sourceRow <= m_maxIndex;
}

} // namespace ProxyModels
