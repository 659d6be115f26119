/*
 * Collects the fields of a background-task schedule and writes them as an AddSchedule document.
 * The setters only store and announce; the checks run together in isValid() when toXml() is
 * called, so the fields can be set in any order. The stored values stay as the caller gave them:
 * toXml() converts the weekday, the task number and the date into the form that is sent while
 * writing, so the getters never show the converted ones.
 */
#include "AddSchedule.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

namespace {

// The bridge's task number of a media patrol.
constexpr int bridgeMediaPatrolTask = 33;
// The repeat interval that daily, weekly and monthly schedules send in place of a date.
const char everyPeriod[] = "1";

} // namespace

class AddSchedulePrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    // In the fields below, -1 and the Undefined values mark what has not been set yet.
    int AdapterID = -1;
    int PackageVDID = -1;
    int VDBGAType = EnumTypes::VDBGA_Undefined;
    int ScheduleType = EnumTypes::Schedule_Undefined;
    QString SettingTime;
    QString SettingDate;
    int SettingDateSupplement = -1;
    // -1 means the request names nothing to replace; 0 is a real value and is written.
    int Replaces = -1;
};

bool AddSchedulePrivate::isValid() const
{
    // Four digits, hours then minutes on a 24-hour clock: 0930 passes, 2460 and an empty text do
    // not.
    if (!QTime::fromString(SettingTime, QStringLiteral("hhmm")).isValid())
        return false;
    // Needed for the periodic types too, since their StartDate is taken from it.
    if (!QDate::fromString(SettingDate, QStringLiteral("yyyyMMdd")).isValid())
        return false;
    if (ScheduleType == EnumTypes::Schedule_Weekly &&
        (SettingDateSupplement < 1 || SettingDateSupplement > 7))
        return false;
    // 28 is the last day that every month has, so a monthly schedule cannot name a day that some
    // month lacks.
    if (ScheduleType == EnumTypes::Schedule_Monthly &&
        (SettingDateSupplement < 1 || SettingDateSupplement > 28))
        return false;
    if (Replaces < -1 || Replaces > 0xFFFF)
        return false;
    return AdapterID >= 0 && PackageVDID >= 0 && VDBGAType != EnumTypes::VDBGA_Undefined &&
           ScheduleType != EnumTypes::Schedule_Undefined;
}

QString AddSchedulePrivate::toXml() const
{
    return writeRequest(QStringLiteral("AddSchedule"), [this](QXmlStreamWriter &writer) {
        using namespace XmlRequestWriter;
        const bool periodic = ScheduleType == EnumTypes::Schedule_Daily ||
                              ScheduleType == EnumTypes::Schedule_Weekly ||
                              ScheduleType == EnumTypes::Schedule_Monthly;
        // Weekdays are stored as 1 to 7 and sent as 0 to 6: 7 % 7 gives 0, while 1 to 6 stay the
        // same. The other types send the number as stored.
        const int supplement = ScheduleType == EnumTypes::Schedule_Weekly
                                       ? SettingDateSupplement % 7
                                       : SettingDateSupplement;
        // Only the media patrol is sent under another number; other tasks go out with their enum
        // value.
        const int task =
                VDBGAType == EnumTypes::VDBGA_MediaPatrol ? bridgeMediaPatrolTask : VDBGAType;
        writeValue(writer, QStringLiteral("AdapterID"), QVariant(AdapterID));
        writeValue(writer, QStringLiteral("PackageVDID"), QVariant(PackageVDID));
        if (Replaces >= 0)
            writeValue(writer, QStringLiteral("Replaces"), QVariant(Replaces));
        writeValue(writer, QStringLiteral("ScheduleType"),
                   enumVariant<EnumTypes::ScheduleType>(ScheduleType));
        // A weekly schedule for day 7 thus sends SettingDate 1, SettingDateSupplement 0 and the
        // chosen date as StartDate; a type that is not periodic sends the date here and no
        // StartDate.
        writeValue(writer, QStringLiteral("SettingDate"),
                   QVariant(periodic ? QString::fromLatin1(everyPeriod) : SettingDate));
        writeValue(writer, QStringLiteral("SettingDateSupplement"), QVariant(supplement));
        writeValue(writer, QStringLiteral("SettingTime"), QVariant(SettingTime));
        if (periodic)
            writeValue(writer, QStringLiteral("StartDate"), QVariant(SettingDate));
        writeValue(writer, QStringLiteral("VDBGAType"), QVariant(task));
    });
}

AddSchedule::AddSchedule(QObject *parent)
    : AbstractCommand(std::make_unique<AddSchedulePrivate>(), parent)
{}

int AddSchedule::AdapterID() const
{
    Q_D(const AddSchedule);
    return d->AdapterID;
}

void AddSchedule::setAdapterID(int value)
{
    Q_D(AddSchedule);
    if (d->AdapterID == value)
        return;
    d->AdapterID = value;
    emit adapterIDChanged(value);
}

int AddSchedule::PackageVDID() const
{
    Q_D(const AddSchedule);
    return d->PackageVDID;
}

void AddSchedule::setPackageVDID(int value)
{
    Q_D(AddSchedule);
    if (d->PackageVDID == value)
        return;
    d->PackageVDID = value;
    emit packageVDIDChanged(value);
}

EnumTypes::VDBGAType AddSchedule::VDBGAType() const
{
    Q_D(const AddSchedule);
    return static_cast<EnumTypes::VDBGAType>(d->VDBGAType);
}

void AddSchedule::setVDBGAType(EnumTypes::VDBGAType value)
{
    Q_D(AddSchedule);
    if (d->VDBGAType == value)
        return;
    d->VDBGAType = value;
    emit vdBGATypeChanged(value);
}

EnumTypes::ScheduleType AddSchedule::ScheduleType() const
{
    Q_D(const AddSchedule);
    return static_cast<EnumTypes::ScheduleType>(d->ScheduleType);
}

void AddSchedule::setScheduleType(EnumTypes::ScheduleType value)
{
    Q_D(AddSchedule);
    if (d->ScheduleType == value)
        return;
    d->ScheduleType = value;
    emit scheduleTypeChanged(value);
}

QString AddSchedule::SettingTime() const
{
    Q_D(const AddSchedule);
    return d->SettingTime;
}

void AddSchedule::setSettingTime(const QString &value)
{
    Q_D(AddSchedule);
    if (d->SettingTime == value)
        return;
    d->SettingTime = value;
    emit settingTimeChanged(value);
}

void AddSchedule::setSettingTime(const QTime &time)
{
    // An invalid time becomes an empty text, which isValid() later rejects. The text setter does
    // the compare and the signal.
    setSettingTime(time.toString(QStringLiteral("hhmm")));
}

QString AddSchedule::SettingDate() const
{
    Q_D(const AddSchedule);
    return d->SettingDate;
}

void AddSchedule::setSettingDate(const QString &value)
{
    Q_D(AddSchedule);
    if (d->SettingDate == value)
        return;
    d->SettingDate = value;
    emit settingDateChanged(value);
}

void AddSchedule::setSettingDate(const QDate &date)
{
    // Goes through the text setter, so a date and its yyyyMMdd text count as the same value.
    setSettingDate(date.toString(QStringLiteral("yyyyMMdd")));
}

int AddSchedule::SettingDateSupplement() const
{
    Q_D(const AddSchedule);
    return d->SettingDateSupplement;
}

void AddSchedule::setSettingDateSupplement(int value)
{
    Q_D(AddSchedule);
    if (d->SettingDateSupplement == value)
        return;
    d->SettingDateSupplement = value;
    emit settingDateSupplementChanged(value);
}

int AddSchedule::Replaces() const
{
    Q_D(const AddSchedule);
    return d->Replaces;
}

void AddSchedule::setReplaces(int value)
{
    Q_D(AddSchedule);
    // The range is not checked here: a value outside -1 to 65535 is stored and announced, and
    // makes isValid() false later.
    if (d->Replaces == value)
        return;
    d->Replaces = value;
    emit replacesChanged(value);
}

} // namespace Commands
