/*
 * Works out the request for moving an existing array to another level or set of disks, and stores
 * the capacities that come back. The setters fill ID, Disks and RAID in the private object,
 * requestXml writes them together with the derived parity number, and parseAnswer replaces the
 * three sizes. Changing an input does not clear the sizes, so they belong to the last parsed
 * answer and not necessarily to the current inputs.
 */
#include "GetMigrateTarget.h"
#include "AbstractConditionPrivate.h"
#include "ParityNumber.h"
#include "XmlAnswerReader.h"

namespace Conditions {

class GetMigrateTargetPrivate : public AbstractConditionPrivate
{
    Q_DECLARE_PUBLIC(GetMigrateTarget)

public:
    QString requestXml() const override;
    bool isValid() const override;
    bool parseAnswer(const QString &answer) override;

    // -1 stands for no array chosen, and isValid tests for exactly this value.
    int ID = -1;
    int RAID = EnumTypes::RAID_Undefined;
    QList<int> Disks;
    qulonglong available = 0;
    qulonglong backup = 0;
    qulonglong unused = 0;
};

QString GetMigrateTargetPrivate::requestXml() const
{
    return writeRequest(QStringLiteral("GetMigrateTarget"), [this](QXmlStreamWriter &writer) {
        using namespace XmlRequestWriter;
        writeList(writer, QStringLiteral("Disks"), QStringLiteral("ID"),
                  QVariant::fromValue(Disks));
        // Unlike the request for a new array, this one also names the array that is to change.
        writeValue(writer, QStringLiteral("ID"), QVariant(ID));
        writeValue(writer, QStringLiteral("RAID"),
                   QVariant::fromValue(static_cast<EnumTypes::RAIDType>(RAID)));
        writeValue(writer, QStringLiteral("ParityNumber"), QVariant(raidParityNumber(RAID)));
    });
}

bool GetMigrateTargetPrivate::isValid() const
{
    // All three inputs must be set, and the level must have a parity number other than -1. With ID
    // 0, disks 1 and 2 and such a level the request is valid; with an empty disk list it is not.
    return ID != -1 && RAID != EnumTypes::RAID_Undefined && !Disks.isEmpty() &&
           raidParityNumber(RAID) != -1;
}

bool GetMigrateTargetPrivate::parseAnswer(const QString &answer)
{
    Q_Q(GetMigrateTarget);
    const XmlAnswerReader reader(answer);
    // Returning here keeps the sizes of the earlier answer and raises no signal.
    if (reader.rootTagName() != QLatin1String("GetMigrateTarget"))
        return false;
    // The factor is applied once, on storing, so the getters and the signals carry the same byte
    // count: 2048 in the answer is 2097152 in both.
    available = reader.typedValue<qulonglong>(QStringLiteral("Available"), 0) * 1024;
    backup = reader.typedValue<qulonglong>(QStringLiteral("Backup"), 0) * 1024;
    unused = reader.typedValue<qulonglong>(QStringLiteral("Unused"), 0) * 1024;
    emit q->availableChanged(available);
    emit q->backupChanged(backup);
    emit q->unusedChanged(unused);
    return true;
}

GetMigrateTarget::GetMigrateTarget(QObject *parent)
    : AbstractCondition(std::make_unique<GetMigrateTargetPrivate>(), parent)
{}

int GetMigrateTarget::ID() const
{
    Q_D(const GetMigrateTarget);
    return d->ID;
}

void GetMigrateTarget::setID(int id)
{
    Q_D(GetMigrateTarget);
    if (d->ID == id)
        return;
    d->ID = id;
    emit idChanged(id);
}

QList<int> GetMigrateTarget::Disks() const
{
    Q_D(const GetMigrateTarget);
    return d->Disks;
}

void GetMigrateTarget::setDisks(const QList<int> &disks)
{
    Q_D(GetMigrateTarget);
    // The lists are compared element by element in order, so the same disks in another order count
    // as a change and are signalled.
    if (d->Disks == disks)
        return;
    d->Disks = disks;
    emit disksChanged(disks);
}

EnumTypes::RAIDType GetMigrateTarget::RAID() const
{
    Q_D(const GetMigrateTarget);
    return static_cast<EnumTypes::RAIDType>(d->RAID);
}

void GetMigrateTarget::setRAID(EnumTypes::RAIDType raid)
{
    Q_D(GetMigrateTarget);
    if (d->RAID == raid)
        return;
    d->RAID = raid;
    emit RAIDChanged(raid);
    // Sent after the new level is stored, so a slot that calls parityNumber() gets the same number
    // as the signal carries.
    emit parityNumberChanged(raidParityNumber(raid));
}

int GetMigrateTarget::parityNumber() const
{
    Q_D(const GetMigrateTarget);
    return raidParityNumber(d->RAID);
}

qulonglong GetMigrateTarget::available() const
{
    Q_D(const GetMigrateTarget);
    return d->available;
}

qulonglong GetMigrateTarget::backup() const
{
    Q_D(const GetMigrateTarget);
    return d->backup;
}

qulonglong GetMigrateTarget::unused() const
{
    Q_D(const GetMigrateTarget);
    return d->unused;
}

} // namespace Conditions
