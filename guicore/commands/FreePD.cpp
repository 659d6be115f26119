/*
 * Holds a disk number and writes it as the DiskID of a FreePD request; isValid and toXml read the
 * field that setDiskID stores.
 */
#include "FreePD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class FreePDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int diskID = -1;
};

bool FreePDPrivate::isValid() const
{
    // Disk 0 is a proper target; the initial -1 and other negative numbers are refused.
    return diskID >= 0;
}

QString FreePDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("FreePD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("DiskID"), QVariant(diskID));
    });
}

FreePD::FreePD(QObject *parent)
    : AbstractCommand(std::make_unique<FreePDPrivate>(), parent)
{}

int FreePD::diskID() const
{
    Q_D(const FreePD);
    return d->diskID;
}

void FreePD::setDiskID(int diskID)
{
    Q_D(FreePD);
    if (d->diskID == diskID)
        return;
    d->diskID = diskID;
    emit diskIDChanged(diskID);
}

} // namespace Commands
