#pragma once

#include "AbstractSortFilterProxyModel.h"

namespace ProxyModels {

// The free disks. Source: the disk list.
class FreePDFilterProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FreePDFilterProxyModel(QObject *parent = nullptr);
    ~FreePDFilterProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace ProxyModels
