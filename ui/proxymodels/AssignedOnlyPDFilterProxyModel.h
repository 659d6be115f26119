#pragma once

#include "ArrayTemplatePDFilterProxyModel.h"

namespace ProxyModels {

// The array's disks of the template filter that are assigned to an array already.
class AssignedOnlyPDFilterProxyModel : public ArrayTemplatePDFilterProxyModel
{
    Q_OBJECT

public:
    explicit AssignedOnlyPDFilterProxyModel(QObject *parent = nullptr);
    ~AssignedOnlyPDFilterProxyModel() override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace ProxyModels
