#pragma once

#include "AbstractSortFilterProxyModel.h"

namespace ProxyModels {

// The encrypted disks. Source: the disk list.
class EncryptedPDFilterProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit EncryptedPDFilterProxyModel(QObject *parent = nullptr);
    ~EncryptedPDFilterProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace ProxyModels
