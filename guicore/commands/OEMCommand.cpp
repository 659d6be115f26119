/*
 * Holds the three values of an OEM request and turns them into XML. The setters fill the private
 * part through Q_D, isValid tells whether the values are complete, and toXml hands writeRequest a
 * lambda that writes them. Both enum values are kept as int and cast back by their getters.
 */
#include "OEMCommand.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class OEMCommandPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    // -1 marks an ID that was not set yet; 0 already passes the check in isValid.
    int oemID = -1;
    int oemType = -1;
    int oemValue = -1;
};

bool OEMCommandPrivate::isValid() const
{
    return oemID >= 0 && oemType != EnumTypes::OEM_Undefined &&
           oemValue != EnumTypes::OEMValue_Undefined;
}

// The elements follow the order of the calls: OEMID, OEMType, OEMValue. The lambda reads the
// members through this, so it needs the private part alive while it runs.
QString OEMCommandPrivate::toXml() const
{
    return writeRequest(QStringLiteral("OEMCommand"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("OEMID"), QVariant(oemID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("OEMType"),
                                     enumVariant<EnumTypes::OEMType>(oemType));
        XmlRequestWriter::writeValue(writer, QStringLiteral("OEMValue"),
                                     enumVariant<EnumTypes::OEMValueType>(oemValue));
    });
}

// Q_D casts the base's pointer to OEMCommandPrivate without a check, so exactly that type must be
// passed here.
OEMCommand::OEMCommand(QObject *parent)
    : AbstractCommand(std::make_unique<OEMCommandPrivate>(), parent)
{}

int OEMCommand::oemID() const
{
    Q_D(const OEMCommand);
    return d->oemID;
}

void OEMCommand::setOemID(int oemID)
{
    Q_D(OEMCommand);
    // Returning early on an equal value keeps two-way property bindings from signalling each other
    // in a loop.
    if (d->oemID == oemID)
        return;
    d->oemID = oemID;
    emit oemIDChanged(oemID);
}

EnumTypes::OEMType OEMCommand::oemType() const
{
    Q_D(const OEMCommand);
    return static_cast<EnumTypes::OEMType>(d->oemType);
}

void OEMCommand::setOemType(EnumTypes::OEMType oemType)
{
    Q_D(OEMCommand);
    if (d->oemType == oemType)
        return;
    d->oemType = oemType;
    emit oemTypeChanged(oemType);
}

EnumTypes::OEMValueType OEMCommand::oemValue() const
{
    Q_D(const OEMCommand);
    return static_cast<EnumTypes::OEMValueType>(d->oemValue);
}

void OEMCommand::setOemValue(EnumTypes::OEMValueType oemValue)
{
    Q_D(OEMCommand);
    if (d->oemValue == oemValue)
        return;
    d->oemValue = oemValue;
    emit oemValueChanged(oemValue);
}

} // namespace Commands
