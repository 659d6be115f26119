#pragma once

#include "PackageVDBridgeDataPrivate.h"

namespace Models {

// The array record's private plus the capacity distribution; the added members are neither read
// from the "PackageVD" element nor stored.
class PackageVDItemPrivate : public PackageVDBridgeDataPrivate
{
public:
    QString vdDistributionXml;
    qulonglong vdDistributionAvailable = 0;
    qulonglong vdDistributionBackup = 0;
    qulonglong vdDistributionUnused = 0;
};

} // namespace Models
