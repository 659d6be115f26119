/*
 * Fixes the generic current-row list storage to PackageVDItem rows, adding nothing.
 */
#pragma once

#include "CurrentRowList.h"
#include "PackageVDItem.h"

namespace Models {

class PackageVDListModelPrivate : public CurrentRowListPrivate<PackageVDItem>
{};

} // namespace Models
