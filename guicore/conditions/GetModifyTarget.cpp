/*
 * Asks what changing an array to another level would give, and holds the verdict, sizes and disks
 * of the answer. The caller supplies just ID and RAID; the disks are part of the answer here, not
 * of the request. parseAnswer stores all six results in the private object and then raises their
 * signals, which carry no value, so listeners read the getters.
 */
#include "GetModifyTarget.h"
#include "AbstractConditionPrivate.h"
#include "XmlAnswerReader.h"

namespace Conditions {

class GetModifyTargetPrivate : public AbstractConditionPrivate
{
    Q_DECLARE_PUBLIC(GetModifyTarget)

public:
    QString requestXml() const override;
    bool isValid() const override;
    bool parseAnswer(const QString &answer) override;

    int ID = -1;
    int RAID = EnumTypes::RAID_Undefined;
    qulonglong available = 0;
    qulonglong backup = 0;
    qulonglong unused = 0;
    // False until an answer says otherwise, so a missing verdict never counts as consent.
    bool acceptable = false;
    QList<int> diskList;
    QList<quint64> capacityList;
};

QString GetModifyTargetPrivate::requestXml() const
{
    // InvalidFields::Silent is what keeps an invalid request out of the log, so a caller may ask
    // before ID and RAID are both set.
    return writeRequest(
            QStringLiteral("GetModifyTarget"),
            [this](QXmlStreamWriter &writer) {
                using namespace XmlRequestWriter;
                writeValue(writer, QStringLiteral("ID"), QVariant(ID));
                writeValue(writer, QStringLiteral("RAID"),
                           QVariant::fromValue(static_cast<EnumTypes::RAIDType>(RAID)));
            },
            InvalidFields::Silent);
}

bool GetModifyTargetPrivate::isValid() const
{
    // No parity number is involved, so any level other than RAID_Undefined passes.
    return ID != -1 && RAID != EnumTypes::RAID_Undefined;
}

bool GetModifyTargetPrivate::parseAnswer(const QString &answer)
{
    Q_Q(GetModifyTarget);
    const XmlAnswerReader reader(answer);
    // A foreign root name leaves all six results of the earlier answer untouched.
    if (reader.rootTagName() != QLatin1String("GetModifyTarget"))
        return false;
    available = reader.typedValue<qulonglong>(QStringLiteral("Available"), 0) * 1024;
    backup = reader.typedValue<qulonglong>(QStringLiteral("Backup"), 0) * 1024;
    unused = reader.typedValue<qulonglong>(QStringLiteral("Unused"), 0) * 1024;
    acceptable = reader.typedValue<bool>(QStringLiteral("Acceptable"), false);
    // Both lists use the entry name ID but sit under different parents, Disks and Capacity. They
    // are read independently and their lengths are not compared, so check both before pairing them
    // by index.
    diskList = reader.typedList<int>(QStringLiteral("Disks"), QStringLiteral("ID"));
    capacityList = reader.typedList<quint64>(QStringLiteral("Capacity"), QStringLiteral("ID"));
    // The reference makes the conversion act on the stored list: entries 1 and 2 become 1024 and
    // 2048. It has to run before the signals, or a slot would read unconverted capacities.
    for (quint64 &capacity : capacityList)
        capacity *= 1024;
    // Every result is in place by now, so a slot on any of these signals sees one complete answer.
    emit q->availableChanged();
    emit q->backupChanged();
    emit q->unusedChanged();
    emit q->acceptableChanged();
    emit q->diskListChanged();
    emit q->capacityListChanged();
    return true;
}

GetModifyTarget::GetModifyTarget(QObject *parent)
    : AbstractCondition(std::make_unique<GetModifyTargetPrivate>(), parent)
{}

int GetModifyTarget::ID() const
{
    Q_D(const GetModifyTarget);
    return d->ID;
}

void GetModifyTarget::setID(int id)
{
    Q_D(GetModifyTarget);
    if (d->ID == id)
        return;
    d->ID = id;
    emit idChanged();
}

EnumTypes::RAIDType GetModifyTarget::RAID() const
{
    Q_D(const GetModifyTarget);
    return static_cast<EnumTypes::RAIDType>(d->RAID);
}

void GetModifyTarget::setRAID(EnumTypes::RAIDType raid)
{
    Q_D(GetModifyTarget);
    if (d->RAID == raid)
        return;
    d->RAID = raid;
    emit RAIDChanged();
}

bool GetModifyTarget::acceptable() const
{
    Q_D(const GetModifyTarget);
    return d->acceptable;
}

qulonglong GetModifyTarget::available() const
{
    Q_D(const GetModifyTarget);
    return d->available;
}

qulonglong GetModifyTarget::backup() const
{
    Q_D(const GetModifyTarget);
    return d->backup;
}

qulonglong GetModifyTarget::unused() const
{
    Q_D(const GetModifyTarget);
    return d->unused;
}

QList<int> GetModifyTarget::diskList() const
{
    Q_D(const GetModifyTarget);
    return d->diskList;
}

QList<quint64> GetModifyTarget::capacityList() const
{
    Q_D(const GetModifyTarget);
    return d->capacityList;
}

} // namespace Conditions
