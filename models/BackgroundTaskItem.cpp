/*
 * Holds one background activity as fields that parseXml() fills from an array or disk element and
 * that the setters change afterwards. The values live in the private object reached through d().
 * The kind flags decide which type field, description and abort or retry rule applies. The
 * description, the state predicates and the abort and retry answers are computed from the fields
 * on each read, so there is no stored copy to keep in step.
 */
#include "BackgroundTaskItem.h"

#include "BackgroundTaskItemPrivate.h"
#include "RangeModel.h"

#include <algorithm>
#include <utility>

namespace Models {

namespace {

// The (activity, status) pairs of array tasks that cannot be aborted.
constexpr std::pair<int, int> notAbortable[] = {{32, 1}, {32, 3}, {32, 4}, {1, 1},  {1, 3},
                                                {1, 4},  {64, 1}, {64, 3}, {64, 4}, {2, 3},
                                                {2, 4},  {4, 3},  {4, 4},  {16, 3}, {16, 4}};

} // namespace

// The root tag picks the kind: PackageVD is an array, PD a disk, and anything else gives false
// before a field is touched. Values that have a setter go through it, so coupled fields are
// handled as for a later change.
bool BackgroundTaskItemPrivate::parseXml(const QString &xml)
{
    XmlAnswerReader reader;
    if (!reader.setContent(xml) || !reader.hasChildNodes())
        return false;
    const QString root = reader.rootTagName();
    const bool arrayTask = root == QLatin1String("PackageVD");
    if (!arrayTask && root != QLatin1String("PD"))
        return false;
    auto *task = static_cast<BackgroundTaskItem *>(q);
    task->setVdTaskType(arrayTask);
    if (arrayTask)
        task->setVdBGAType(reader.typedValue<EnumTypes::VDBGAType>(QStringLiteral("VDBGAType"),
                                                                   EnumTypes::VDBGA_Undefined));
    else
        task->setPdBGAType(reader.typedValue<EnumTypes::PDBGAType>(QStringLiteral("PDBGAType"),
                                                                   EnumTypes::PDBGA_Undefined));
    // The status comes before the percentage: a change to ready puts 100 there, and the element's
    // own BGAPercentage then replaces it. In the reverse order a new ready task would show 100
    // whatever the element says.
    task->setStatus(reader.typedValue<EnumTypes::BGAStatusType>(QStringLiteral("BGAStatus"),
                                                                EnumTypes::BGAStatus_Undefined));
    task->setDeviceID(reader.typedValue<int>(QStringLiteral("ID"), -1));
    task->setPercentage(reader.typedValue<int>(QStringLiteral("BGAPercentage"), 0));
    task->setSupportBGAControl(reader.typedValue<bool>(QStringLiteral("SupportBGAControl"), false));
    task->setSupportBGAPercentage(
            reader.typedValue<bool>(QStringLiteral("SupportBGAPercentage"), false));
    // These two have no setter and are read by description(). For a disk, diskID and deviceID come
    // from the same ID value.
    if (arrayTask)
        name = reader.typedValue<QString>(QStringLiteral("Name"), QString());
    else
        diskID = reader.typedValue<int>(QStringLiteral("ID"), -1);
    return true;
}

BackgroundTaskItem::BackgroundTaskItem(QObject *parent)
    : QObject(parent)
    , AbstractBridgeData(std::make_unique<BackgroundTaskItemPrivate>())
{}

BackgroundTaskItemPrivate *BackgroundTaskItem::d() const
{
    return static_cast<BackgroundTaskItemPrivate *>(bridgeData());
}

EnumTypes::VDBGAType BackgroundTaskItem::vdBGAType() const
{
    return d()->vdBGAType;
}

void BackgroundTaskItem::setVdBGAType(EnumTypes::VDBGAType value)
{
    BackgroundTaskItemPrivate::assign(this, d()->vdBGAType, value,
                                      &BackgroundTaskItem::featureChanged);
}

bool BackgroundTaskItem::vdTaskType() const
{
    return d()->vdTaskType;
}

// Writes both flags, so that one kind excludes the other. On a new item both are false, and then
// description() is empty and neither abort nor retry is offered.
void BackgroundTaskItem::setVdTaskType(bool value)
{
    BackgroundTaskItemPrivate::assign(this, d()->vdTaskType, value,
                                      &BackgroundTaskItem::featureChanged);
    BackgroundTaskItemPrivate::assign(this, d()->pdTaskType, !value,
                                      &BackgroundTaskItem::featureChanged);
}

EnumTypes::PDBGAType BackgroundTaskItem::pdBGAType() const
{
    return d()->pdBGAType;
}

void BackgroundTaskItem::setPdBGAType(EnumTypes::PDBGAType value)
{
    BackgroundTaskItemPrivate::assign(this, d()->pdBGAType, value,
                                      &BackgroundTaskItem::featureChanged);
}

bool BackgroundTaskItem::pdTaskType() const
{
    return d()->pdTaskType;
}

void BackgroundTaskItem::setPdTaskType(bool value)
{
    BackgroundTaskItemPrivate::assign(this, d()->pdTaskType, value,
                                      &BackgroundTaskItem::featureChanged);
    BackgroundTaskItemPrivate::assign(this, d()->vdTaskType, !value,
                                      &BackgroundTaskItem::featureChanged);
}

QString BackgroundTaskItem::description() const
{
    // Both places are filled in one arg() call, so an array name that itself contains %1 or %2 is
    // shown unchanged.
    if (vdTaskType())
        return QStringLiteral("%1 [%2]").arg(RangeModel::vdBGADescription(vdBGAType()), d()->name);
    if (pdTaskType())
        return QStringLiteral("%1 [HDD %2]")
                .arg(RangeModel::pdBGADescription(pdBGAType()))
                .arg(d()->diskID);
    return {};
}

int BackgroundTaskItem::deviceID() const
{
    return d()->deviceID;
}

void BackgroundTaskItem::setDeviceID(int value)
{
    if (d()->deviceID == value)
        return;
    d()->deviceID = value;
    emit deviceIDChanged();
}

int BackgroundTaskItem::percentage() const
{
    return d()->percentage;
}

void BackgroundTaskItem::setPercentage(int value)
{
    BackgroundTaskItemPrivate::assign(this, d()->percentage, value,
                                      &BackgroundTaskItem::percentageChanged);
}

EnumTypes::BGAStatusType BackgroundTaskItem::status() const
{
    return d()->status;
}

// Both fields are final before the first signal, so a slot sees a matching pair. Example: a
// running task at 40 set to ready gets 100, emits percentageChanged and then featureChanged; one
// already at 100 emits featureChanged alone.
void BackgroundTaskItem::setStatus(EnumTypes::BGAStatusType value)
{
    if (d()->status == value)
        return;
    d()->status = value;
    if (value == EnumTypes::BGAStatus_Ready && d()->percentage != 100) {
        d()->percentage = 100;
        emit percentageChanged();
    }
    emit featureChanged();
}

bool BackgroundTaskItem::supportBGAControl() const
{
    return d()->supportBGAControl;
}

void BackgroundTaskItem::setSupportBGAControl(bool value)
{
    BackgroundTaskItemPrivate::assignAndSignal(this, d()->supportBGAControl, value,
                                               &BackgroundTaskItem::supportBGAControlChanged);
}

bool BackgroundTaskItem::supportBGAPercentage() const
{
    return d()->supportBGAPercentage;
}

void BackgroundTaskItem::setSupportBGAPercentage(bool value)
{
    BackgroundTaskItemPrivate::assignAndSignal(this, d()->supportBGAPercentage, value,
                                               &BackgroundTaskItem::supportBGAPercentageChanged);
}

// An array task can be aborted unless its (type, status) pair is in the table: (2, 3) is listed
// and gives false, (2, 1) is not and gives true. A disk task is refused only for a paused media
// patrol.
bool BackgroundTaskItem::supportAbort() const
{
    if (vdTaskType()) {
        const std::pair<int, int> pair{vdBGAType(), status()};
        return std::find(std::begin(notAbortable), std::end(notAbortable), pair) ==
               std::end(notAbortable);
    }
    if (pdTaskType())
        return !(pdBGAType() == EnumTypes::PDBGA_MediaPatrol &&
                 status() == EnumTypes::BGAStatus_Paused);
    return false;
}

// A vanished device or an automatic pause rules out a retry for both kinds, so this is tested
// before the kind. After that an array task qualifies, and a disk task does unless it is a failed
// media patrol.
bool BackgroundTaskItem::supportRetry() const
{
    if (deviceGone() || status() == EnumTypes::BGAStatus_AutoPaused)
        return false;
    if (vdTaskType())
        return true;
    if (pdTaskType())
        return !(pdBGAType() == EnumTypes::PDBGA_MediaPatrol &&
                 status() == EnumTypes::BGAStatus_Failed);
    return false;
}

bool BackgroundTaskItem::aborted() const
{
    return status() == EnumTypes::BGAStatus_Aborted;
}

bool BackgroundTaskItem::autoPaused() const
{
    return status() == EnumTypes::BGAStatus_AutoPaused;
}

bool BackgroundTaskItem::failed() const
{
    return status() == EnumTypes::BGAStatus_Failed;
}

bool BackgroundTaskItem::paused() const
{
    return status() == EnumTypes::BGAStatus_Paused;
}

bool BackgroundTaskItem::ready() const
{
    return status() == EnumTypes::BGAStatus_Ready;
}

bool BackgroundTaskItem::running() const
{
    return status() == EnumTypes::BGAStatus_Running;
}

bool BackgroundTaskItem::taskFinished() const
{
    return d()->taskFinished;
}

// Once this is set, BackgroundTaskListModel no longer applies task events to the row.
void BackgroundTaskItem::setTaskFinished(bool value)
{
    BackgroundTaskItemPrivate::assign(this, d()->taskFinished, value,
                                      &BackgroundTaskItem::featureChanged);
}

bool BackgroundTaskItem::deviceGone() const
{
    return d()->deviceGone;
}

void BackgroundTaskItem::setDeviceGone(bool value)
{
    BackgroundTaskItemPrivate::assign(this, d()->deviceGone, value,
                                      &BackgroundTaskItem::featureChanged);
}

} // namespace Models
