/*
 * Merges the activities of two source lists, arrays and disks, into one list of rows. A change in
 * a source list runs rebuildTasks(), which parses the source rows into candidates, and fetchAll()
 * then adds or replaces rows, applies the low-power pause and marks rows whose device has
 * vanished. Events take a second path: applyTaskEvents() ends or pauses rows directly, and
 * fetchAll() follows. initExternalConnections() has to succeed first, because without the source
 * lists rebuildTasks() does nothing. User commands go out through sendControl(), which leaves the
 * row itself as it is.
 */
#include "BackgroundTaskListModel.h"

#include "AdapterListModel.h"
#include "BackgroundTaskListModelPrivate.h"
#include "Bridge.h"
#include "EventTypes.h"
#include "PDBGAControl.h"
#include "PDListModel.h"
#include "PackageVDBGAControl.h"
#include "PackageVDListModel.h"

#include <algorithm>

namespace Models {

namespace {

// What an event code means for a task: the final status, and whether the device itself is gone.
struct TaskEnd
{
    int code;
    EnumTypes::BGAStatusType status;
    bool gone;
};

// Codes for arrays. In the two-digit ones the last digit tells the outcome: 4 is aborted, 7
// failed, 5 ready, so 57 ends a task as failed. Codes 0 and 3 mean a failure with the array gone.
constexpr TaskEnd arrayEnds[] = {
        {24, EnumTypes::BGAStatus_Aborted, false}, {34, EnumTypes::BGAStatus_Aborted, false},
        {44, EnumTypes::BGAStatus_Aborted, false}, {54, EnumTypes::BGAStatus_Aborted, false},
        {64, EnumTypes::BGAStatus_Aborted, false}, {74, EnumTypes::BGAStatus_Aborted, false},
        {84, EnumTypes::BGAStatus_Aborted, false}, {27, EnumTypes::BGAStatus_Failed, false},
        {37, EnumTypes::BGAStatus_Failed, false},  {47, EnumTypes::BGAStatus_Failed, false},
        {57, EnumTypes::BGAStatus_Failed, false},  {67, EnumTypes::BGAStatus_Failed, false},
        {77, EnumTypes::BGAStatus_Failed, false},  {87, EnumTypes::BGAStatus_Failed, false},
        {25, EnumTypes::BGAStatus_Ready, false},   {35, EnumTypes::BGAStatus_Ready, false},
        {45, EnumTypes::BGAStatus_Ready, false},   {55, EnumTypes::BGAStatus_Ready, false},
        {65, EnumTypes::BGAStatus_Ready, false},   {75, EnumTypes::BGAStatus_Ready, false},
        {85, EnumTypes::BGAStatus_Ready, false},   {0, EnumTypes::BGAStatus_Failed, true},
        {3, EnumTypes::BGAStatus_Failed, true}};

// Disks need their own table because the same number differs in meaning: 24 is a failure here but
// an abort for an array.
constexpr TaskEnd diskEnds[] = {{21, EnumTypes::BGAStatus_Aborted, false},
                                {24, EnumTypes::BGAStatus_Failed, false},
                                {22, EnumTypes::BGAStatus_Ready, false},
                                {0, EnumTypes::BGAStatus_Failed, true}};

// Taking the table by reference keeps its length N, which std::end needs. The result points into
// the constant table and stays valid; null means the code ends no task.
template <std::size_t N>
const TaskEnd *findEnd(const TaskEnd (&table)[N], int code)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [code](const TaskEnd &end) { return end.code == code; });
    return found == std::end(table) ? nullptr : found;
}

// An automatically paused task does not count, so a further low-power pass leaves it alone.
bool runningOrPaused(const BackgroundTaskItem &task)
{
    return task.status() == EnumTypes::BGAStatus_Running ||
           task.status() == EnumTypes::BGAStatus_Paused;
}

// Both -1 and 0 stand for no activity, in the type as well as in the status: (4, 1) is active, (4,
// 0) and (-1, 1) are not.
bool active(int bgaType, int status)
{
    return bgaType != -1 && bgaType != 0 && status != -1 && status != 0;
}

// Makes new items on each call and leaves out null rows and rows that do not parse. The result
// therefore holds no null pointer, and fetchAll() and markVanishedTasks() dereference candidates
// without a check.
template <typename Row>
QVector<BackgroundTaskItem::Ptr> readTasks(const QVector<std::shared_ptr<Row>> &rows)
{
    QVector<BackgroundTaskItem::Ptr> tasks;
    tasks.reserve(rows.size());
    for (const auto &row : rows) {
        if (!row)
            continue;
        auto task = std::make_shared<BackgroundTaskItem>();
        if (task->parseXml(row->rawXml()))
            tasks.append(std::move(task));
    }
    return tasks;
}

} // namespace

BackgroundTaskListModel::BackgroundTaskListModel(QObject *parent)
    : AbstractListModel(std::make_unique<BackgroundTaskListModelPrivate>(), parent)
{}

BackgroundTaskListModel::~BackgroundTaskListModel() = default;

BackgroundTaskListModelPrivate *BackgroundTaskListModel::d() const
{
    return static_cast<BackgroundTaskListModelPrivate *>(listPrivate());
}

const QVector<BackgroundTaskItem::Ptr> &BackgroundTaskListModel::items() const
{
    return d()->rows;
}

// Finished rows are counted too, until they are removed.
int BackgroundTaskListModel::countStatus(EnumTypes::BGAStatusType status) const
{
    return int(std::count_if(d()->rows.begin(), d()->rows.end(),
                             [status](const auto &row) { return row && row->status() == status; }));
}

int BackgroundTaskListModel::abortedStatusCount() const
{
    return countStatus(EnumTypes::BGAStatus_Aborted);
}

int BackgroundTaskListModel::autoPausedStatusCount() const
{
    return countStatus(EnumTypes::BGAStatus_AutoPaused);
}

int BackgroundTaskListModel::failedStatusCount() const
{
    return countStatus(EnumTypes::BGAStatus_Failed);
}

int BackgroundTaskListModel::pausedStatusCount() const
{
    return countStatus(EnumTypes::BGAStatus_Paused);
}

int BackgroundTaskListModel::readyStatusCount() const
{
    return countStatus(EnumTypes::BGAStatus_Ready);
}

int BackgroundTaskListModel::runningStatusCount() const
{
    return countStatus(EnumTypes::BGAStatus_Running);
}

int BackgroundTaskListModel::rowCount(const QModelIndex &) const
{
    return d()->rows.size();
}

QVariant BackgroundTaskListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= d()->rows.size())
        return {};
    // The role gives a property name and the value is read through Qt's property system, so a role
    // needs a Q_PROPERTY of that name in BackgroundTaskItem.
    const auto &names = roleTable<BackgroundTaskItem>();
    const auto name = names.constFind(role);
    if (name == names.constEnd()) {
        qCritical() << "unknown role:" << role;
        return {};
    }
    const BackgroundTaskItem::Ptr &task = d()->rows.at(row);
    return task ? task->property(name.value().constData()) : QVariant();
}

QHash<int, QByteArray> BackgroundTaskListModel::roleNames() const
{
    return roleTable<BackgroundTaskItem>();
}

void BackgroundTaskListModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, 0));
}

// The three checks come before any assignment or connection, so a refused call changes nothing.
// Call it once: a second successful call would connect the same signals again and run
// rebuildTasks() twice for each. No rows are read here; that starts with the first signal.
bool BackgroundTaskListModel::initExternalConnections(const AdapterListModel *adapterListModel,
                                                      const PackageVDListModel *packageVDListModel,
                                                      const PDListModel *pdListModel)
{
    if (!adapterListModel) {
        qCritical("Can't init BackgroundTaskListModel with empty adapter list model!");
        return false;
    }
    if (!packageVDListModel) {
        qCritical("Can't init BackgroundTaskListModel with empty package vd list model!");
        return false;
    }
    if (!pdListModel) {
        qCritical("Can't init BackgroundTaskListModel with empty pd list model!");
        return false;
    }
    BackgroundTaskListModelPrivate *p = d();
    p->adapters = adapterListModel;
    p->arrays = packageVDListModel;
    p->disks = pdListModel;
    p->adapter = adapterListModel->currentItemPtr();

    connect(adapterListModel, &AdapterListModel::newAdapterSelected, this,
            &BackgroundTaskListModel::clearForNewAdapter);
    connect(adapterListModel, &AdapterListModel::currentItemChanged, this,
            &BackgroundTaskListModel::rebuildTasks);
    for (const QAbstractItemModel *list :
         {static_cast<const QAbstractItemModel *>(packageVDListModel),
          static_cast<const QAbstractItemModel *>(pdListModel)}) {
        connect(list, &QAbstractItemModel::rowsInserted, this,
                &BackgroundTaskListModel::rebuildTasks);
        connect(list, &QAbstractItemModel::rowsRemoved, this,
                &BackgroundTaskListModel::rebuildTasks);
        connect(list, &QAbstractItemModel::dataChanged, this,
                &BackgroundTaskListModel::rebuildTasks);
    }
    return true;
}

void BackgroundTaskListModel::clearForNewAdapter()
{
    BackgroundTaskListModelPrivate *p = d();
    // An empty list has no valid range to announce, as the last row would be -1. Finished rows go
    // as well, since fetchAll() by itself never removes a row.
    if (!p->rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, p->rows.size() - 1);
        p->rows.clear();
        endRemoveRows();
    }
    rebuildTasks();
}

// The adapter is refreshed first because fetchAll() asks it for low-power mode. Both candidate
// lists are replaced before the merge, so that it compares the rows with one consistent reading.
void BackgroundTaskListModel::rebuildTasks()
{
    BackgroundTaskListModelPrivate *p = d();
    if (!p->adapters || !p->arrays || !p->disks)
        return;
    p->adapter = p->adapters->currentItemPtr();
    p->arrayCandidates = readTasks(p->arrays->items());
    p->diskCandidates = readTasks(p->disks->items());
    fetchAll();
}

// Returns the first unfinished row with the same device id, kind and activity type, or -1. The
// kind has to be compared because an array and a disk can have the same id. Finished rows are
// skipped, so an activity started again on the same device gets a new row and the old outcome
// stays.
int BackgroundTaskListModel::matchingRow(const BackgroundTaskItem &candidate) const
{
    const QVector<BackgroundTaskItem::Ptr> &rows = d()->rows;
    for (int i = 0; i < rows.size(); ++i) {
        const BackgroundTaskItem *row = rows.at(i).get();
        if (!row || row->taskFinished() || row->deviceID() != candidate.deviceID())
            continue;
        if (candidate.vdTaskType() && row->vdTaskType() &&
            row->vdBGAType() == candidate.vdBGAType())
            return i;
        if (candidate.pdTaskType() && row->pdTaskType() &&
            row->pdBGAType() == candidate.pdBGAType())
            return i;
    }
    return -1;
}

// Works on the candidates of the last rebuildTasks() and does not read the source lists again. New
// tasks are inserted first, then rows are replaced in place, so existing rows keep their position.
bool BackgroundTaskListModel::fetchAll()
{
    BackgroundTaskListModelPrivate *p = d();
    QVector<BackgroundTaskItem::Ptr> activeTasks;
    for (const BackgroundTaskItem::Ptr &task : p->arrayCandidates) {
        if (active(task->vdBGAType(), task->status()))
            activeTasks.append(task);
    }
    for (const BackgroundTaskItem::Ptr &task : p->diskCandidates) {
        if (active(task->pdBGAType(), task->status()))
            activeTasks.append(task);
    }

    QVector<BackgroundTaskItem::Ptr> added;
    for (const BackgroundTaskItem::Ptr &task : activeTasks) {
        if (matchingRow(*task) < 0)
            added.append(task);
    }
    if (!added.isEmpty()) {
        // The last row is inclusive: with 3 rows and 2 new tasks the range is 3 to 4.
        beginInsertRows(QModelIndex(), p->rows.size(), p->rows.size() + added.size() - 1);
        p->rows += added;
        endInsertRows();
    }
    for (const BackgroundTaskItem::Ptr &task : activeTasks) {
        const int row = matchingRow(*task);
        if (row < 0)
            continue;
        // The whole item is swapped, not updated, so a pointer taken earlier from items() keeps
        // the old values.
        p->rows[row] = task;
        rowChanged(row);
    }
    // Has to follow the replacement: the new items carry the status read from the source rows, and
    // an adapter in low-power mode needs its running and paused tasks shown as paused again.
    autoPauseTasks(false);
    markVanishedTasks();
    // Sent last, so that the counts are read after the pause and the vanished devices have been
    // applied.
    emit jobCountChanged();
    return true;
}

// With force the adapter is not asked, which serves the low-power event. Without it a missing
// adapter or one in normal mode gives false and changes nothing.
bool BackgroundTaskListModel::autoPauseTasks(bool force)
{
    BackgroundTaskListModelPrivate *p = d();
    if (!force && (!p->adapter || !p->adapter->lowPowerMode()))
        return false;
    for (const BackgroundTaskItem::Ptr &row : p->rows) {
        if (row && !row->taskFinished() && runningOrPaused(*row))
            row->setStatus(EnumTypes::BGAStatus_AutoPaused);
    }
    // One signal covers the whole list; the check avoids an invalid last index on an empty one.
    if (!p->rows.isEmpty())
        emit dataChanged(index(0, 0), index(p->rows.size() - 1, 0));
    return true;
}

void BackgroundTaskListModel::markVanishedTasks()
{
    BackgroundTaskListModelPrivate *p = d();
    for (int i = 0; i < p->rows.size(); ++i) {
        BackgroundTaskItem *row = p->rows.at(i).get();
        if (!row)
            continue;
        const QVector<BackgroundTaskItem::Ptr> &candidates =
                row->vdTaskType() ? p->arrayCandidates : p->diskCandidates;
        // Compares with all candidates, not just the active ones, so a device that is merely idle
        // still counts as present.
        const bool present = (row->vdTaskType() || row->pdTaskType()) &&
                             std::any_of(candidates.begin(), candidates.end(),
                                         [row](const BackgroundTaskItem::Ptr &candidate) {
                                             return candidate->deviceID() == row->deviceID();
                                         });
        if (present)
            continue;
        // Work that was under way ends as failed. A row that had already finished keeps its
        // outcome and is only marked as gone, which also turns off its retry.
        if (runningOrPaused(*row)) {
            row->setStatus(EnumTypes::BGAStatus_Failed);
            row->setTaskFinished(true);
            row->setDeviceGone(true);
        } else if (row->taskFinished()) {
            row->setDeviceGone(true);
        }
        rowChanged(i);
    }
}

// An empty batch causes no merge; any other does, even if none of its events concerned a task.
void BackgroundTaskListModel::eventDataListReceived(const QVector<EventItem::Ptr> &eventDataList,
                                                    bool)
{
    if (applyTaskEvents(eventDataList))
        fetchAll();
}

bool BackgroundTaskListModel::applyTaskEvents(const QVector<EventItem::Ptr> &events)
{
    if (events.isEmpty())
        return false;
    const bool lowPower = std::any_of(events.begin(), events.end(), [](const auto &event) {
        return event && event->evtClass() == EnumTypes::EvtClass_OEM &&
               event->code() == EventTypes::OEM_ADAPTER_STATUS_LOW_POWER;
    });
    // A low-power event decides for the whole batch: the tasks are paused and the other events in
    // it are not applied.
    if (lowPower) {
        autoPauseTasks(true);
        return true;
    }
    BackgroundTaskListModelPrivate *p = d();
    for (const EventItem::Ptr &event : events) {
        if (!event)
            continue;
        const bool arrayEvent = event->evtClass() == EnumTypes::EvtClass_VD;
        if (!arrayEvent && event->evtClass() != EnumTypes::EvtClass_HD)
            continue;
        const TaskEnd *end =
                arrayEvent ? findEnd(arrayEnds, event->code()) : findEnd(diskEnds, event->code());
        if (!end)
            continue;
        // One event ends at most one row, the first unfinished one of the same kind and device.
        // Example: an array event with code 27 for device 2 sets that row to failed and finished.
        // Automatically paused rows are passed over.
        for (int i = 0; i < p->rows.size(); ++i) {
            BackgroundTaskItem *row = p->rows.at(i).get();
            if (!row || (arrayEvent ? !row->vdTaskType() : !row->pdTaskType()) ||
                row->taskFinished() || row->status() == EnumTypes::BGAStatus_AutoPaused ||
                row->deviceID() != event->deviceID())
                continue;
            row->setStatus(end->status);
            row->setTaskFinished(true);
            row->setDeviceGone(end->gone);
            rowChanged(i);
            break;
        }
    }
    return true;
}

// Gives true only if the bridge answers 0. A null row, or one of neither kind, sends nothing and
// gives false.
bool BackgroundTaskListModel::sendControl(int modelIndex, EnumTypes::BGAControlType control)
{
    if (modelIndex < 0 || modelIndex >= d()->rows.size()) {
        logListError("Index not in range!");
        return false;
    }
    const BackgroundTaskItem::Ptr &row = d()->rows.at(modelIndex);
    std::unique_ptr<Commands::AbstractCommand> command;
    if (row && row->vdTaskType())
        command = std::make_unique<Commands::PackageVDBGAControl>(control, row->deviceID());
    else if (row && row->pdTaskType())
        command = std::make_unique<Commands::PDBGAControl>(control, row->deviceID());
    else
        return false;
    return Bridge::sendCommand(command.get()) == 0;
}

bool BackgroundTaskListModel::abort(int modelIndex)
{
    return sendControl(modelIndex, EnumTypes::BGAControl_Abort);
}

bool BackgroundTaskListModel::pause(int modelIndex)
{
    return sendControl(modelIndex, EnumTypes::BGAControl_Pause);
}

bool BackgroundTaskListModel::restart(int modelIndex)
{
    return sendControl(modelIndex, EnumTypes::BGAControl_Restart);
}

bool BackgroundTaskListModel::resume(int modelIndex)
{
    return sendControl(modelIndex, EnumTypes::BGAControl_Resume);
}

bool BackgroundTaskListModel::remove(int row, int count)
{
    return removeRows(row, count, QModelIndex());
}

bool BackgroundTaskListModel::remove(int row)
{
    return remove(row, 1);
}

bool BackgroundTaskListModel::removeRows(int row, int count, const QModelIndex &)
{
    BackgroundTaskListModelPrivate *p = d();
    if (row < 0 || row >= p->rows.size()) {
        logListError("Index not in range!");
        return false;
    }
    // Added in 64 bits because row + count could overflow an int. With 5 rows, row 3 and count 3
    // make 6 and are refused, while count 2 makes 5 and passes. A negative count gets through here
    // and is stopped by the next check.
    if (qint64(row) + count > p->rows.size()) {
        logListError("Index interval not in range!");
        return false;
    }
    if (count < 1)
        return false;
    // Has to run before the rows are erased, because sendControl() finds the device through the
    // row index. Its result is not used, so the rows are removed even if an abort is refused.
    for (int i = row; i < row + count; ++i) {
        if (p->rows.at(i) && runningOrPaused(*p->rows.at(i)))
            sendControl(i, EnumTypes::BGAControl_Abort);
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    p->rows.erase(p->rows.begin() + row, p->rows.begin() + row + count);
    endRemoveRows();
    emit jobCountChanged();
    return true;
}

} // namespace Models
