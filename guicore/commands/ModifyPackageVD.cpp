/*
 * Holds an array number and a RAID level and writes them as a ModifyPackageVD request. Unlike
 * MigratePackageVD it sends neither disks nor a parity number. Both values are set through the
 * public class and read from the private object by isValid and toXml.
 */
#include "ModifyPackageVD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class ModifyPackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int packageVDID = -1;
    int raid = -1;
};

bool ModifyPackageVDPrivate::isValid() const
{
    // No parity lookup is made here, since the request has no such value.
    return raid != EnumTypes::RAID_Undefined && packageVDID >= 0;
}

QString ModifyPackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("ModifyPackageVD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("RAID"),
                                     enumVariant<EnumTypes::RAIDType>(raid));
    });
}

ModifyPackageVD::ModifyPackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<ModifyPackageVDPrivate>(), parent)
{}

int ModifyPackageVD::packageVDID() const
{
    Q_D(const ModifyPackageVD);
    return d->packageVDID;
}

void ModifyPackageVD::setPackageVDID(int packageVDID)
{
    Q_D(ModifyPackageVD);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    // Sent without the number, so a slot reads packageVDID(), which already returns the new one.
    emit idChanged();
}

EnumTypes::RAIDType ModifyPackageVD::raid() const
{
    Q_D(const ModifyPackageVD);
    return static_cast<EnumTypes::RAIDType>(d->raid);
}

void ModifyPackageVD::setRaid(EnumTypes::RAIDType raid)
{
    Q_D(ModifyPackageVD);
    if (d->raid == raid)
        return;
    d->raid = raid;
    emit raidChanged();
}

} // namespace Commands
