/*
 * Holds an array number and an initialisation type and writes both as an InitPackageVD request.
 * The setters fill the private object and signal changes, and isValid and toXml read it
 * afterwards; the two values may be set in either order.
 */
#include "InitPackageVD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class InitPackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int packageVDID = -1;
    int initType = -1;
};

bool InitPackageVDPrivate::isValid() const
{
    // The types are not compared with the array's RAID level, which this command does not know;
    // CreatePackageVD does tie the two together.
    return packageVDID >= 0 && initType != EnumTypes::Init_Undefined;
}

QString InitPackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("InitPackageVD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("InitType"),
                                     enumVariant<EnumTypes::InitType>(initType));
    });
}

InitPackageVD::InitPackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<InitPackageVDPrivate>(), parent)
{}

int InitPackageVD::packageVDID() const
{
    Q_D(const InitPackageVD);
    return d->packageVDID;
}

void InitPackageVD::setPackageVDID(int packageVDID)
{
    Q_D(InitPackageVD);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit idChanged(packageVDID);
}

EnumTypes::InitType InitPackageVD::initType() const
{
    Q_D(const InitPackageVD);
    return static_cast<EnumTypes::InitType>(d->initType);
}

void InitPackageVD::setInitType(EnumTypes::InitType initType)
{
    Q_D(InitPackageVD);
    // Setting the stored value again is silent, which keeps two-way bindings from signalling each
    // other without end.
    if (d->initType == initType)
        return;
    d->initType = initType;
    emit initTypeChanged(initType);
}

} // namespace Commands
