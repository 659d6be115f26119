/*
 * Holds the array number and check type of a consistency check and writes them as a CheckPackageVD
 * request. The setters store into the private object and signal a change; isValid and toXml later
 * read the same two fields, so both must be set first.
 */
#include "CheckPackageVD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class CheckPackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int checkType = -1;
    int packageVDID = -1;
};

bool CheckPackageVDPrivate::isValid() const
{
    // Array number 0 is accepted; the initial -1 is not, so a command whose array was never chosen
    // stays invalid.
    return packageVDID >= 0 && checkType != EnumTypes::Check_Undefined;
}

QString CheckPackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("CheckPackageVD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("CheckType"),
                                     enumVariant<EnumTypes::CheckType>(checkType));
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
    });
}

CheckPackageVD::CheckPackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<CheckPackageVDPrivate>(), parent)
{}

EnumTypes::CheckType CheckPackageVD::checkType() const
{
    Q_D(const CheckPackageVD);
    return static_cast<EnumTypes::CheckType>(d->checkType);
}

void CheckPackageVD::setCheckType(EnumTypes::CheckType checkType)
{
    Q_D(CheckPackageVD);
    if (d->checkType == checkType)
        return;
    // Stored before the signal, so that a slot calling checkType() gets the new value.
    d->checkType = checkType;
    emit checkTypeChanged(checkType);
}

int CheckPackageVD::packageVDID() const
{
    Q_D(const CheckPackageVD);
    return d->packageVDID;
}

void CheckPackageVD::setPackageVDID(int packageVDID)
{
    Q_D(CheckPackageVD);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit idChanged(packageVDID);
}

} // namespace Commands
