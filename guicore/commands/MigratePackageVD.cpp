/*
 * Holds an array number, a target RAID level and a disk list, and writes them as a
 * MigratePackageVD request. The parity number that goes with them is not stored but looked up from
 * the level in isValid, toXml and parityNumber(). The three settings can be made in any order, and
 * isValid passes once they fit together.
 */
#include "MigratePackageVD.h"
#include "AbstractCommandPrivate.h"
#include "ParityNumber.h"

namespace Commands {

class MigratePackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int packageVDID = -1;
    int raid = -1;
    QList<int> disks;
};

bool MigratePackageVDPrivate::isValid() const
{
    // The last test refuses a level that has no parity number, which would otherwise put -1 into
    // the request.
    return packageVDID >= 0 && raid != EnumTypes::RAID_Undefined && !disks.isEmpty() &&
           raidParityNumber(raid) != -1;
}

QString MigratePackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("MigratePackageVD"), [this](QXmlStreamWriter &writer) {
        // The disks go out in the order they were set; there is no sorting option as in
        // CreatePackageVD.
        XmlRequestWriter::writeList(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                                    QVariant::fromValue(disks));
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("ParityNumber"),
                                     QVariant(raidParityNumber(raid)));
        XmlRequestWriter::writeValue(writer, QStringLiteral("RAID"),
                                     enumVariant<EnumTypes::RAIDType>(raid));
    });
}

MigratePackageVD::MigratePackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<MigratePackageVDPrivate>(), parent)
{}

int MigratePackageVD::packageVDID() const
{
    Q_D(const MigratePackageVD);
    return d->packageVDID;
}

void MigratePackageVD::setPackageVDID(int packageVDID)
{
    Q_D(MigratePackageVD);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit idChanged(packageVDID);
}

EnumTypes::RAIDType MigratePackageVD::raid() const
{
    Q_D(const MigratePackageVD);
    return static_cast<EnumTypes::RAIDType>(d->raid);
}

QList<int> MigratePackageVD::disks() const
{
    Q_D(const MigratePackageVD);
    return d->disks;
}

void MigratePackageVD::setDisks(const QList<int> &disks)
{
    Q_D(MigratePackageVD);
    if (d->disks == disks)
        return;
    d->disks = disks;
    emit disksChanged(disks);
}

void MigratePackageVD::setRaid(EnumTypes::RAIDType raid)
{
    Q_D(MigratePackageVD);
    if (d->raid == raid)
        return;
    d->raid = raid;
    emit raidChanged(raid);
    // Follows the store into raid, so a slot that calls parityNumber() gets the number of the new
    // level.
    emit parityNumberChanged(raidParityNumber(raid));
}

int MigratePackageVD::parityNumber() const
{
    Q_D(const MigratePackageVD);
    return raidParityNumber(d->raid);
}

} // namespace Commands
