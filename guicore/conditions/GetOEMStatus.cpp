/*
 * Looks up one OEM item, chosen by the pair of oemType and oemValue, and keeps the number found
 * for it. Both setters must have been called with defined values before requestXml can give a
 * valid request; parseAnswer then fills oemID. Choosing another pair leaves oemID as it was until
 * the next answer is parsed.
 */
#include "GetOEMStatus.h"
#include "AbstractConditionPrivate.h"
#include "XmlAnswerReader.h"

namespace Conditions {

class GetOEMStatusPrivate : public AbstractConditionPrivate
{
    Q_DECLARE_PUBLIC(GetOEMStatus)

public:
    QString requestXml() const override;
    bool isValid() const override;
    bool parseAnswer(const QString &answer) override;

    int oemType = EnumTypes::OEM_Undefined;
    int oemValue = EnumTypes::OEMValue_Undefined;
    int oemID = -1;
};

QString GetOEMStatusPrivate::requestXml() const
{
    return writeRequest(QStringLiteral("GetOEMStatus"), [this](QXmlStreamWriter &writer) {
        using namespace XmlRequestWriter;
        // Cast back from int so that the variant carries the enum type and not a plain number.
        writeValue(writer, QStringLiteral("OEMType"),
                   QVariant::fromValue(static_cast<EnumTypes::OEMType>(oemType)));
        writeValue(writer, QStringLiteral("OEMValue"),
                   QVariant::fromValue(static_cast<EnumTypes::OEMValueType>(oemValue)));
    });
}

bool GetOEMStatusPrivate::isValid() const
{
    // Both halves of the pair are needed; a type without a value, or the reverse, is refused.
    return oemType != EnumTypes::OEM_Undefined && oemValue != EnumTypes::OEMValue_Undefined;
}

bool GetOEMStatusPrivate::parseAnswer(const QString &answer)
{
    Q_Q(GetOEMStatus);
    const XmlAnswerReader reader(answer);
    // With another root name oemID keeps its earlier value and no signal is raised.
    if (reader.rootTagName() != QLatin1String("GetOEMStatus"))
        return false;
    // The default -1 equals the initial value, so from oemID alone an answer without the number
    // looks the same as no answer yet.
    oemID = reader.typedValue<int>(QStringLiteral("OEMID"), -1);
    // Raised for each accepted answer, even if the number is the same.
    emit q->oemIDChanged();
    return true;
}

GetOEMStatus::GetOEMStatus(QObject *parent)
    : AbstractCondition(std::make_unique<GetOEMStatusPrivate>(), parent)
{}

EnumTypes::OEMType GetOEMStatus::oemType() const
{
    Q_D(const GetOEMStatus);
    return static_cast<EnumTypes::OEMType>(d->oemType);
}

void GetOEMStatus::setOemType(EnumTypes::OEMType oemType)
{
    Q_D(GetOEMStatus);
    if (d->oemType == oemType)
        return;
    d->oemType = oemType;
    emit oemTypeChanged();
}

EnumTypes::OEMValueType GetOEMStatus::oemValue() const
{
    Q_D(const GetOEMStatus);
    return static_cast<EnumTypes::OEMValueType>(d->oemValue);
}

void GetOEMStatus::setOemValue(EnumTypes::OEMValueType oemValue)
{
    Q_D(GetOEMStatus);
    if (d->oemValue == oemValue)
        return;
    d->oemValue = oemValue;
    emit oemValueChanged();
}

int GetOEMStatus::oemID() const
{
    Q_D(const GetOEMStatus);
    return d->oemID;
}

} // namespace Conditions
