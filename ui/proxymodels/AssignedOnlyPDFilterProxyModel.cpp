/*
 * Narrows the template filter to rows whose "isAssigned" is true; the base class keeps the source,
 * the properties and the refiltering, which reaches this override as a virtual call.
 */
#include "AssignedOnlyPDFilterProxyModel.h"

namespace ProxyModels {

AssignedOnlyPDFilterProxyModel::AssignedOnlyPDFilterProxyModel(QObject *parent)
    : ArrayTemplatePDFilterProxyModel(parent)
{}

AssignedOnlyPDFilterProxyModel::~AssignedOnlyPDFilterProxyModel() = default;

bool AssignedOnlyPDFilterProxyModel::filterAcceptsRow(int sourceRow,
                                                      const QModelIndex &sourceParent) const
{
    // An invalid isAssigned value converts to false and hides the row.
    return ArrayTemplatePDFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent) &&
           sourceValue(sourceRow, sourceParent, "isAssigned").toBool();
}

} // namespace ProxyModels
