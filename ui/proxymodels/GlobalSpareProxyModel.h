#pragma once

#include "AbstractSortFilterProxyModel.h"

namespace ProxyModels {

// The global spares not yet assigned to an array. Source: the disk list.
class GlobalSpareProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit GlobalSpareProxyModel(QObject *parent = nullptr);
    ~GlobalSpareProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace ProxyModels
