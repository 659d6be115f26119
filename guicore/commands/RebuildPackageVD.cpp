/*
 * Holds an array ID and a list of disk IDs and writes them as a RebuildPackageVD request. Setters
 * store and signal changes, and toXml reads the stored state.
 */
#include "RebuildPackageVD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class RebuildPackageVDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int packageVDID = -1;
    QList<int> disks;
};

bool RebuildPackageVDPrivate::isValid() const
{
    // An empty list is invalid even with a good array ID, since the rebuild would have no disk to
    // use.
    return !disks.isEmpty() && packageVDID >= 0;
}

QString RebuildPackageVDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("RebuildPackageVD"), [this](QXmlStreamWriter &writer) {
        // The name ID is used twice: for the list items and, below, for the array. QVariant has no
        // constructor for QList<int>, hence fromValue.
        XmlRequestWriter::writeList(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                                    QVariant::fromValue(disks));
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(packageVDID));
    });
}

RebuildPackageVD::RebuildPackageVD(QObject *parent)
    : AbstractCommand(std::make_unique<RebuildPackageVDPrivate>(), parent)
{}

int RebuildPackageVD::packageVDID() const
{
    Q_D(const RebuildPackageVD);
    return d->packageVDID;
}

void RebuildPackageVD::setPackageVDID(int packageVDID)
{
    Q_D(RebuildPackageVD);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit idChanged(packageVDID);
}

QList<int> RebuildPackageVD::disks() const
{
    Q_D(const RebuildPackageVD);
    return d->disks;
}

void RebuildPackageVD::setDisks(const QList<int> &disks)
{
    Q_D(RebuildPackageVD);
    // Lists compare by order as well: replacing 1, 2 with 2, 1 is stored and signalled as a
    // change.
    if (d->disks == disks)
        return;
    d->disks = disks;
    emit disksChanged(disks);
}

} // namespace Commands
