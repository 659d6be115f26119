/*
 * Keeps only the rows of the shared disk list whose "isEncrypted" value converts to true; an
 * invalid value converts to false, so such a row stays hidden.
 */
#include "EncryptedPDFilterProxyModel.h"

#include "PDListModel.h"

namespace ProxyModels {

EncryptedPDFilterProxyModel::EncryptedPDFilterProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    setSourceModel(Models::PDListModel::instance(nullptr, nullptr));
}

EncryptedPDFilterProxyModel::~EncryptedPDFilterProxyModel() = default;

bool EncryptedPDFilterProxyModel::filterAcceptsRow(int sourceRow,
                                                   const QModelIndex &sourceParent) const
{
    return sourceValue(sourceRow, sourceParent, "isEncrypted").toBool();
}

} // namespace ProxyModels
