/*
 * Stores one disk ID and writes it as a SparePD request.
 */
#include "SparePD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class SparePDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int diskID = -1;
};

bool SparePDPrivate::isValid() const
{
    // Only the disk is needed, as no array is involved; any ID from 0 up passes.
    return diskID >= 0;
}

QString SparePDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("SparePD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("DiskID"), QVariant(diskID));
    });
}

// Creates the private part with diskID at -1, so the command stays invalid until setDiskID is
// given a usable ID.
SparePD::SparePD(QObject *parent)
    : AbstractCommand(std::make_unique<SparePDPrivate>(), parent)
{}

int SparePD::diskID() const
{
    Q_D(const SparePD);
    return d->diskID;
}

void SparePD::setDiskID(int diskID)
{
    Q_D(SparePD);
    if (d->diskID == diskID)
        return;
    d->diskID = diskID;
    emit diskIDChanged(diskID);
}

} // namespace Commands
