/*
 * Holds the number of the array to delete and writes it as the ID of a DeletePackageVD request.
 * The number set through the public class is the one that isValid tests and toXml sends.
 */
#include "DeletePackageVD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class DeletePackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    // Starts as -1, which isValid refuses, so that a command with no array chosen does not pass
    // for one aimed at array 0.
    int packageVDID = -1;
};

bool DeletePackageVDPrivate::isValid() const
{
    return packageVDID >= 0;
}

QString DeletePackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("DeletePackageVD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
    });
}

DeletePackageVD::DeletePackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<DeletePackageVDPrivate>(), parent)
{}

int DeletePackageVD::packageVDID() const
{
    Q_D(const DeletePackageVD);
    return d->packageVDID;
}

void DeletePackageVD::setPackageVDID(int packageVDID)
{
    Q_D(DeletePackageVD);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit idChanged(packageVDID);
}

} // namespace Commands
