/*
 * Gathers an array's ID, name and two cache settings and writes them as one PackageVDConfig
 * request. The setters store each value and signal real changes. Every field goes out together, so
 * a caller who wants to change one setting has to fill in the others as well.
 */
#include "PackageVDConfig.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class PackageVDConfigPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int packageVDID = -1;
    QString name;
    // The two caches are separate enum types, both held as int; the getters and toXml must name
    // the matching type, as the compiler cannot catch a mix-up of the ints.
    int pdCache = -1;
    int vdCache = -1;
};

// All four fields are required. For example, ID 0 with a name and a disk cache but an undefined
// array cache is still invalid.
bool PackageVDConfigPrivate::isValid() const
{
    return packageVDID >= 0 && !name.isEmpty() && pdCache != EnumTypes::PDCache_Undefined &&
           vdCache != EnumTypes::VDCache_Undefined;
}

QString PackageVDConfigPrivate::toXml() const
{
    return writeRequest(QStringLiteral("PackageVDConfig"), [this](QXmlStreamWriter &writer) {
        // The array is written as plain ID here, not as PackageVDID.
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("Name"), QVariant(name));
        XmlRequestWriter::writeValue(writer, QStringLiteral("PDCache"),
                                     enumVariant<EnumTypes::PDCacheType>(pdCache));
        XmlRequestWriter::writeValue(writer, QStringLiteral("VDCache"),
                                     enumVariant<EnumTypes::VDCacheType>(vdCache));
    });
}

PackageVDConfig::PackageVDConfig(QObject *parent)
    : AbstractCommand(std::make_unique<PackageVDConfigPrivate>(), parent)
{}

int PackageVDConfig::packageVDID() const
{
    Q_D(const PackageVDConfig);
    return d->packageVDID;
}

void PackageVDConfig::setPackageVDID(int packageVDID)
{
    Q_D(PackageVDConfig);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit IDChanged(packageVDID);
}

QString PackageVDConfig::name() const
{
    Q_D(const PackageVDConfig);
    return d->name;
}

void PackageVDConfig::setName(const QString &name)
{
    Q_D(PackageVDConfig);
    // A null and an empty QString compare equal, so setting an empty name on a new command emits
    // nothing. The comparison is case-sensitive, so a change of case alone counts as a new name.
    if (d->name == name)
        return;
    d->name = name;
    emit nameChanged(name);
}

EnumTypes::PDCacheType PackageVDConfig::pdCache() const
{
    Q_D(const PackageVDConfig);
    return static_cast<EnumTypes::PDCacheType>(d->pdCache);
}

void PackageVDConfig::setPdCache(EnumTypes::PDCacheType pdCache)
{
    Q_D(PackageVDConfig);
    if (d->pdCache == pdCache)
        return;
    d->pdCache = pdCache;
    emit pdCacheChanged(pdCache);
}

EnumTypes::VDCacheType PackageVDConfig::vdCache() const
{
    Q_D(const PackageVDConfig);
    return static_cast<EnumTypes::VDCacheType>(d->vdCache);
}

void PackageVDConfig::setVdCache(EnumTypes::VDCacheType vdCache)
{
    Q_D(PackageVDConfig);
    if (d->vdCache == vdCache)
        return;
    d->vdCache = vdCache;
    emit vdCacheChanged(vdCache);
}

} // namespace Commands
