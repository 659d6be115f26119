/*
 * Sends an adapter number and keeps the single code that comes back. setAdapterID feeds
 * requestXml, and parseAnswer stores the code for answer() and signals it.
 */
#include "GetScheduleSupport.h"
#include "AbstractConditionPrivate.h"
#include "XmlAnswerReader.h"

namespace Conditions {

class GetScheduleSupportPrivate : public AbstractConditionPrivate
{
    Q_DECLARE_PUBLIC(GetScheduleSupport)

public:
    QString requestXml() const override;
    bool isValid() const override;
    bool parseAnswer(const QString &answer) override;

    int adapterID = -1;
    int answer = -1;
};

QString GetScheduleSupportPrivate::requestXml() const
{
    return writeRequest(QStringLiteral("GetScheduleSupport"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("AdapterID"), QVariant(adapterID));
    });
}

bool GetScheduleSupportPrivate::isValid() const
{
    // Refuses every negative number, not just the initial -1; 0 is a valid adapter.
    return adapterID >= 0;
}

// The parameter is called text here because the name answer would hide the field that receives the
// code.
bool GetScheduleSupportPrivate::parseAnswer(const QString &text)
{
    Q_Q(GetScheduleSupport);
    const XmlAnswerReader reader(text);
    if (reader.rootTagName() != QLatin1String("GetScheduleSupport"))
        return false;
    answer = reader.typedValue<int>(QStringLiteral("Answer"), -1);
    emit q->answerChanged(answer);
    return true;
}

GetScheduleSupport::GetScheduleSupport(QObject *parent)
    : AbstractCondition(std::make_unique<GetScheduleSupportPrivate>(), parent)
{}

int GetScheduleSupport::AdapterID() const
{
    Q_D(const GetScheduleSupport);
    return d->adapterID;
}

void GetScheduleSupport::setAdapterID(int value)
{
    Q_D(GetScheduleSupport);
    // Stored without a signal, as the AdapterID property declares none.
    d->adapterID = value;
}

int GetScheduleSupport::answer() const
{
    Q_D(const GetScheduleSupport);
    return d->answer;
}

} // namespace Conditions
