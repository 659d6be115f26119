/*
 * Turns a choice of disks and RAID level into a capacity request and the answer into property
 * values. The values sit in the private object, which the public methods reach through d;
 * parseAnswer raises the public object's signals through q. Disks and RAID have to be set before
 * requestXml, as isValid refuses their initial values. The parity number is not stored:
 * raidParityNumber derives it from RAID each time it is needed.
 */
#include "GetCreateTarget.h"
#include "AbstractConditionPrivate.h"
#include "ParityNumber.h"
#include "XmlAnswerReader.h"

namespace Conditions {

class GetCreateTargetPrivate : public AbstractConditionPrivate
{
    Q_DECLARE_PUBLIC(GetCreateTarget)

public:
    QString requestXml() const override;
    bool isValid() const override;
    bool parseAnswer(const QString &answer) override;

    // RAID_Undefined means that no level was chosen yet. The level is held as int and cast back to
    // the enum type on its way out.
    int RAID = EnumTypes::RAID_Undefined;
    QList<int> Disks;
    qulonglong available = 0;
    qulonglong backup = 0;
    qulonglong unused = 0;
};

QString GetCreateTargetPrivate::requestXml() const
{
    return writeRequest(QStringLiteral("GetCreateTarget"), [this](QXmlStreamWriter &writer) {
        using namespace XmlRequestWriter;
        writeList(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                  QVariant::fromValue(Disks));
        writeValue(writer, QStringLiteral("RAID"),
                   QVariant::fromValue(static_cast<EnumTypes::RAIDType>(RAID)));
        writeValue(writer, QStringLiteral("ParityNumber"), QVariant(raidParityNumber(RAID)));
    });
}

bool GetCreateTargetPrivate::isValid() const
{
    // A level for which raidParityNumber gives -1 is refused as well, so being set is not enough
    // for RAID.
    return RAID != EnumTypes::RAID_Undefined && !Disks.isEmpty() && raidParityNumber(RAID) != -1;
}

bool GetCreateTargetPrivate::parseAnswer(const QString &answer)
{
    Q_Q(GetCreateTarget);
    const XmlAnswerReader reader(answer);
    // The root name is checked before a field is touched, so the answer to another question leaves
    // the earlier sizes in place and raises no signal.
    if (reader.rootTagName() != QLatin1String("GetCreateTarget"))
        return false;
    // An Available of 1000 becomes 1024000 bytes; the default 0 stays 0.
    available = reader.typedValue<qulonglong>(QStringLiteral("Available"), 0) * 1024;
    backup = reader.typedValue<qulonglong>(QStringLiteral("Backup"), 0) * 1024;
    unused = reader.typedValue<qulonglong>(QStringLiteral("Unused"), 0) * 1024;
    // The signals come after all three assignments, so a slot on the first one already reads
    // backup and unused of the same answer.
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

GetCreateTarget::GetCreateTarget(QObject *parent)
    : AbstractCondition(std::make_unique<GetCreateTargetPrivate>(), parent)
{}

QList<int> GetCreateTarget::Disks() const
{
    Q_D(const GetCreateTarget);
    return d->Disks;
}

void GetCreateTarget::setDisks(const QList<int> &disks)
{
    Q_D(GetCreateTarget);
    if (d->Disks == disks)
        return;
    d->Disks = disks;
    emit disksChanged(disks);
}

EnumTypes::RAIDType GetCreateTarget::RAID() const
{
    Q_D(const GetCreateTarget);
    return static_cast<EnumTypes::RAIDType>(d->RAID);
}

void GetCreateTarget::setRAID(EnumTypes::RAIDType raid)
{
    Q_D(GetCreateTarget);
    if (d->RAID == raid)
        return;
    d->RAID = raid;
    emit RAIDChanged(raid);
    // parityNumber depends on RAID alone, so its signal belongs to each level change, even where
    // both levels have the same parity number.
    emit parityNumberChanged(raidParityNumber(raid));
}

int GetCreateTarget::parityNumber() const
{
    Q_D(const GetCreateTarget);
    return raidParityNumber(d->RAID);
}

qulonglong GetCreateTarget::available() const
{
    Q_D(const GetCreateTarget);
    return d->available;
}

qulonglong GetCreateTarget::backup() const
{
    Q_D(const GetCreateTarget);
    return d->backup;
}

qulonglong GetCreateTarget::unused() const
{
    Q_D(const GetCreateTarget);
    return d->unused;
}

} // namespace Conditions
