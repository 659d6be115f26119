#pragma once

class QSortFilterProxyModel;

namespace ProxyModels {

// Removes the source rows behind proxy rows row to row + count - 1 of a sorted or filtered
// view: every proxy row is mapped first, then the source rows go from the highest down, one
// source removeRows call per run of adjacent source rows, so each call leaves the rows still
// to remove where they were mapped. False, removing nothing, when a proxy row maps to no source
// row or count is below 1; otherwise true while every source call succeeded.
bool removeProxyRows(QSortFilterProxyModel &proxy, int row, int count);

} // namespace ProxyModels
