/*
 * Pairs a disk with an array and writes the pair as a PackageVDDSpare request. The setters fill
 * the private part, and toXml reads both IDs from it.
 */
#include "PackageVDDSpare.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class PackageVDDSparePrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int diskID = -1;
    int packageVDID = -1;
};

// Both IDs must be 0 or more: disk 3 with array 0 passes, disk 3 with the array left at -1 does
// not.
bool PackageVDDSparePrivate::isValid() const
{
    return diskID >= 0 && packageVDID >= 0;
}

QString PackageVDDSparePrivate::toXml() const
{
    return writeRequest(QStringLiteral("PackageVDDSpare"), [this](QXmlStreamWriter &writer) {
        // Both values are plain ints, so only the element names tell disk and array apart;
        // swapping them would still compile.
        XmlRequestWriter::writeValue(writer, QStringLiteral("DiskID"), QVariant(diskID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("PackageVDID"), QVariant(packageVDID));
    });
}

// The private type passed here must match the one named in Q_DECLARE_PRIVATE, because Q_D casts to
// it unchecked.
PackageVDDSpare::PackageVDDSpare(QObject *parent)
    : AbstractCommand(std::make_unique<PackageVDDSparePrivate>(), parent)
{}

int PackageVDDSpare::diskID() const
{
    Q_D(const PackageVDDSpare);
    return d->diskID;
}

void PackageVDDSpare::setDiskID(int diskID)
{
    Q_D(PackageVDDSpare);
    if (d->diskID == diskID)
        return;
    d->diskID = diskID;
    emit diskIDChanged(diskID);
}

int PackageVDDSpare::packageVDID() const
{
    Q_D(const PackageVDDSpare);
    return d->packageVDID;
}

void PackageVDDSpare::setPackageVDID(int packageVDID)
{
    Q_D(PackageVDDSpare);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit packageVDIDChanged(packageVDID);
}

} // namespace Commands
