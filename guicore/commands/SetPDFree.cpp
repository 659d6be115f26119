/*
 * Stores one disk ID and writes it as a SetPDFree request.
 */
#include "SetPDFree.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class SetPDFreePrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int pdID = -1;
};

bool SetPDFreePrivate::isValid() const
{
    // Disk 0 is a usable target; the initial -1 is not.
    return pdID >= 0;
}

QString SetPDFreePrivate::toXml() const
{
    return writeRequest(QStringLiteral("SetPDFree"), [this](QXmlStreamWriter &writer) {
        // The disk is named ID here, as in PDConfig, while SparePD calls it DiskID.
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(pdID));
    });
}

SetPDFree::SetPDFree(QObject *parent)
    : AbstractCommand(std::make_unique<SetPDFreePrivate>(), parent)
{}

int SetPDFree::pdID() const
{
    Q_D(const SetPDFree);
    return d->pdID;
}

void SetPDFree::setPdID(int pdID)
{
    Q_D(SetPDFree);
    // An unchanged ID returns early, so idChanged reports real changes only.
    if (d->pdID == pdID)
        return;
    d->pdID = pdID;
    emit idChanged(pdID);
}

} // namespace Commands
