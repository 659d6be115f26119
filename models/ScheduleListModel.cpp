/*
 * Holds the schedule rows and sends the commands that add, replace and remove schedules. Rows are
 * refreshed through fetchAll, which reads the schedule answer and names each row's array; it runs
 * after changes in the adapter or array list, after an add that was sent, and after array
 * deletions that removed schedules. Adding works on the current adapter and current array, so both
 * must be selected first. Removal by row does not fetch but takes the rows out of the model
 * itself.
 */
#include "ScheduleListModel.h"

#include "AdapterListModel.h"
#include "AddSchedule.h"
#include "Bridge.h"
#include "EventTypes.h"
#include "GetScheduleSupport.h"
#include "PackageVDListModel.h"
#include "RemoveSchedule.h"

#include <QDebug>
#include <QHash>

namespace Models {

class ScheduleListModelPrivate : public AbstractListModelPrivate
{
public:
    int unused = -1;
    QVector<ScheduleItem::Ptr> rows;
    // Starts as no error and is overwritten by each attempt to add or replace, including those
    // refused before anything is sent.
    EnumTypes::ErrorType lastAddAnswer = EnumTypes::Error_NoError;
};

namespace {

AdapterItem::Ptr currentAdapter()
{
    return AdapterListModel::instance(nullptr, nullptr)->currentItemPtr();
}

const QString noTarget = QStringLiteral("---");

} // namespace

// Subscribes to the changes that can make the rows outdated; it does not fetch by itself. The
// connections are queued so that a fetch runs from the event loop, after the emitting list has
// finished its own change. Each signal queues a fetch of its own, so one user action may cause
// several.
ScheduleListModel::ScheduleListModel(QQmlEngine *engine, QJSEngine *scriptEngine)
    : AbstractListModel(std::make_unique<ScheduleListModelPrivate>(), nullptr)
{
    AdapterListModel *adapters = AdapterListModel::instance(engine, scriptEngine);
    PackageVDListModel *arrays = PackageVDListModel::instance(engine, scriptEngine);
    const auto fetch = [this] { fetchAll(); };
    connect(adapters, &AdapterListModel::newAdapterSelected, this, fetch, Qt::QueuedConnection);
    connect(arrays, &PackageVDListModel::currentItemChanged, this, fetch, Qt::QueuedConnection);
    connect(arrays, &QAbstractItemModel::rowsInserted, this, fetch, Qt::QueuedConnection);
    connect(arrays, &QAbstractItemModel::rowsRemoved, this, fetch, Qt::QueuedConnection);
}

ScheduleListModel::~ScheduleListModel() = default;

ScheduleListModelPrivate *ScheduleListModel::d() const
{
    return static_cast<ScheduleListModelPrivate *>(listPrivate());
}

const QVector<ScheduleItem::Ptr> &ScheduleListModel::items() const
{
    return d()->rows;
}

bool ScheduleListModel::fetchAll()
{
    // During a firmware upload the device layer is not asked; the old rows stay and the call
    // counts as successful.
    if (Bridge::isFirmwareUploading())
        return true;
    const AdapterItem::Ptr adapter = currentAdapter();
    if (!adapter)
        return false;
    QVector<ScheduleItem::Ptr> fresh = parseItems<ScheduleItem>(
            Bridge::getArrayInfo(Bridge::ArrayInfo_Schedule), ScheduleItem::elementName());

    // Names are collected once by array id, so that each schedule needs just one lookup. If an id
    // occurred twice, the later name would win.
    QHash<int, QString> arrayNames;
    for (const PackageVDItem::Ptr &array :
         PackageVDListModel::instance(nullptr, nullptr)->items()) {
        if (array)
            arrayNames.insert(array->id(), array->name());
    }
    const QString serial = adapter->serial();
    for (const ScheduleItem::Ptr &item : qAsConst(fresh)) {
        // The array names belong to the current adapter, so an equal array id on another adapter
        // must not match. A schedule for array 2 with a foreign serial gets "---" even if the
        // current adapter has an array 2.
        item->setTarget(item->adapterSN() == serial
                                ? arrayNames.value(item->packageVDID(), noTarget)
                                : noTarget);
    }
    // Targets are filled in before this point, so the new rows enter the list with their names.
    return syncRows(*this, fresh, d()->rows);
}

bool ScheduleListModel::addSchedule(EnumTypes::VDBGAType vdBGAType,
                                    EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                    QDate settingDate, int settingDateSupplement)
{
    // The final -1 marks a new schedule, one that replaces nothing.
    return sendAdd(vdBGAType, scheduleType, settingTime, settingDate, settingDateSupplement, -1);
}

bool ScheduleListModel::replaceSchedule(int id, EnumTypes::VDBGAType vdBGAType,
                                        EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                        QDate settingDate, int settingDateSupplement)
{
    // A negative id must stop here, because sendAdd uses -1 for a plain add and would create a
    // second schedule instead of replacing one.
    if (id < 0) {
        d()->lastAddAnswer = EnumTypes::Error_Undefined;
        return false;
    }
    return sendAdd(vdBGAType, scheduleType, settingTime, settingDate, settingDateSupplement, id);
}

bool ScheduleListModel::sendAdd(EnumTypes::VDBGAType vdBGAType,
                                EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                QDate settingDate, int settingDateSupplement, int replaces)
{
    const AdapterItem::Ptr adapter = currentAdapter();
    const PackageVDItem *array = PackageVDListModel::instance(nullptr, nullptr)->currentItem();
    // Set before the checks, so that a call without an adapter or array does not leave the answer
    // of an earlier add to be read.
    d()->lastAddAnswer = EnumTypes::Error_Undefined;
    if (!adapter || !array)
        return false;
    Commands::AddSchedule command;
    command.setAdapterID(adapter->id());
    command.setPackageVDID(array->id());
    command.setVDBGAType(vdBGAType);
    command.setScheduleType(scheduleType);
    command.setSettingTime(settingTime);
    command.setSettingDate(settingDate);
    command.setSettingDateSupplement(settingDateSupplement);
    command.setReplaces(replaces);
    Bridge::sendCommand(&command);
    d()->lastAddAnswer = command.answer();
    // Fetches whatever the answer was, so the rows show what the device layer holds now. The
    // result of the fetch does not affect the return value, which depends on the command's answer
    // alone.
    fetchAll();
    return command.answer() == EnumTypes::ErrorType(0);
}

int ScheduleListModel::checkCurrentAdapter() const
{
    const AdapterItem::Ptr adapter = currentAdapter();
    const PackageVDItem *array = PackageVDListModel::instance(nullptr, nullptr)->currentItem();
    // An array must be selected too, although the question carries just the adapter id.
    if (!adapter || !array)
        return EnumTypes::Error_Undefined;
    // A question, never an add that only asks: a device layer that does not know it answers
    // nothing, where it would carry out an add.
    Conditions::GetScheduleSupport question;
    question.setAdapterID(adapter->id());
    Bridge::getCondition(&question);
    // A negative answer becomes Error_Undefined; others, 0 included, pass through unchanged.
    return question.answer() < 0 ? int(EnumTypes::Error_Undefined) : question.answer();
}

int ScheduleListModel::lastAddAnswer() const
{
    return d()->lastAddAnswer;
}

bool ScheduleListModel::addSchedule(EnumTypes::VDBGAType vdBGAType,
                                    EnumTypes::ScheduleType scheduleType, QTime settingTime,
                                    QDate settingDate)
{
    // For callers without a date supplement; 0 is sent in its place.
    return addSchedule(vdBGAType, scheduleType, settingTime, settingDate, 0);
}

bool ScheduleListModel::remove(int row, int count)
{
    return removeRows(row, count, QModelIndex());
}

bool ScheduleListModel::remove(int row)
{
    return remove(row, 1);
}

void ScheduleListModel::clear()
{
    // The check matters because removeRows refuses row 0 of an empty list and logs an error.
    if (!d()->rows.isEmpty())
        removeRows(0, d()->rows.size());
}

int ScheduleListModel::rowCount(const QModelIndex &) const
{
    return d()->rows.size();
}

QVariant ScheduleListModel::data(const QModelIndex &index, int role) const
{
    return propertyData(d()->rows, index, role, "Schedule row not in range: ");
}

QHash<int, QByteArray> ScheduleListModel::roleNames() const
{
    return roleTable<ScheduleItem>();
}

// Removes the schedules on the device layer as well as in the model. A bad start row or a range
// past the end is refused before any command is sent; a count below 1 on a valid row succeeds and
// does nothing.
bool ScheduleListModel::removeRows(int row, int count, const QModelIndex &)
{
    QVector<ScheduleItem::Ptr> &rows = d()->rows;
    if (row < 0 || row >= rows.size()) {
        logListError("Index not in range!");
        return false;
    }
    // Added in 64 bits: row 1 with a count of 2147483647 would overflow an int, but here gives
    // 2147483648 and is refused.
    if (qint64(row) + count > rows.size()) {
        logListError("Index interval not in range!");
        return false;
    }
    if (count < 1)
        return true;
    // The last index is inclusive: row 2 with count 3 announces rows 2 to 4.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    bool result = true;
    for (int i = row; i < row + count; ++i) {
        Commands::RemoveSchedule command;
        command.setIndex(rows.at(i)->id());
        // The command stands left of the && so that it is sent even after an earlier one failed.
        // The result is true only if each returned 0.
        result = Bridge::sendCommand(&command) == 0 && result;
    }
    // The commands above read their ids from these rows, so the rows may go only now. They leave
    // the model whatever the commands returned.
    rows.erase(rows.begin() + row, rows.begin() + row + count);
    endRemoveRows();
    return result;
}

// Removes the schedules of arrays reported as deleted. Other event codes and null events are
// passed over.
void ScheduleListModel::vdEventListReceived(QVector<std::shared_ptr<EventItem>> eventItemList, bool)
{
    bool sent = false;
    for (const EventItem::Ptr &event : qAsConst(eventItemList)) {
        if (!event || event->code() != EventTypes::VD_DELETE)
            continue;
        const AdapterItem::Ptr adapter = currentAdapter();
        if (!adapter)
            continue;
        for (const ScheduleItem::Ptr &row : qAsConst(d()->rows)) {
            // Both array id and adapter serial must match, so a schedule for the same array number
            // on another adapter stays.
            if (row->packageVDID() != event->deviceID() || row->adapterSN() != adapter->serial())
                continue;
            Commands::RemoveSchedule command;
            command.setIndex(row->id());
            Bridge::sendCommand(&command);
            sent = true;
        }
    }
    // Waits until the loops are done, since a fetch replaces the rows being walked through, and
    // runs once however many commands went out.
    if (sent)
        fetchAll();
}

} // namespace Models
