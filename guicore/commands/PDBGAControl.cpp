/*
 * Builds the request that controls a disk's background task. Control and disk ID reach the private
 * part through the setters or the three-argument constructor, and toXml writes them from there.
 */
#include "PDBGAControl.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class PDBGAControlPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int bgaControl = -1;
    int pdID = -1;
};

// Both parts are needed: a control without a disk (pdID still -1) is invalid, and so is disk 0
// with an undefined control.
bool PDBGAControlPrivate::isValid() const
{
    return bgaControl != EnumTypes::BGAControl_Undefined && pdID >= 0;
}

QString PDBGAControlPrivate::toXml() const
{
    return writeRequest(QStringLiteral("PDBGAControl"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("BGAControl"),
                                     enumVariant<EnumTypes::BGAControlType>(bgaControl));
        XmlRequestWriter::writeValue(writer, QStringLiteral("PDID"), QVariant(pdID));
    });
}

PDBGAControl::PDBGAControl(QObject *parent)
    : AbstractCommand(std::make_unique<PDBGAControlPrivate>(), parent)
{}

// Delegates first, because the setters write to the private part that the other constructor
// creates. Their change signals fire during construction, before a caller can connect to this
// object.
PDBGAControl::PDBGAControl(EnumTypes::BGAControlType bgaControl, int id, QObject *parent)
    : PDBGAControl(parent)
{
    setBgaControl(bgaControl);
    setPdID(id);
}

EnumTypes::BGAControlType PDBGAControl::bgaControl() const
{
    Q_D(const PDBGAControl);
    return static_cast<EnumTypes::BGAControlType>(d->bgaControl);
}

void PDBGAControl::setBgaControl(EnumTypes::BGAControlType bgaControl)
{
    Q_D(PDBGAControl);
    if (d->bgaControl == bgaControl)
        return;
    d->bgaControl = bgaControl;
    emit bgaControlChanged(bgaControl);
}

int PDBGAControl::pdID() const
{
    Q_D(const PDBGAControl);
    return d->pdID;
}

void PDBGAControl::setPdID(int pdID)
{
    Q_D(PDBGAControl);
    // A new command holds -1, so setPdID(-1) on it emits nothing, while setPdID(0) stores 0 and
    // emits.
    if (d->pdID == pdID)
        return;
    d->pdID = pdID;
    emit pdIDChanged(pdID);
}

} // namespace Commands
