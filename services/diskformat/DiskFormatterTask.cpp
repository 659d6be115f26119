#include "DiskFormatterTask.h"

#include "DiskHotPlugWatcher.h"
#include "DiskPartExecutor.h"
#include "DriveCollection.h"
#include "WinDriveEntryPoint.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

using Nolva::DiskPartExecutor;
using Nolva::WinDriveEntryPoint;

namespace {

std::shared_ptr<WinDriveEntryPoint>
asDrive(const std::shared_ptr<Nolva::AbstractDriveEntryPoint> &d)
{
    return std::dynamic_pointer_cast<WinDriveEntryPoint>(d);
}

bool usable(const std::shared_ptr<Nolva::AbstractDriveEntryPoint> &entry)
{
    const auto drive = asDrive(entry);
    return drive && drive->isAvailable() && drive->isMediaPresent();
}

template <typename List>
void logDriveStates(const char *title, const char *tag, const List &drives)
{
    qInfo().noquote() << title;
    int index = 0;
    for (const auto &entry : drives) {
        const auto drive = asDrive(entry);
        qInfo().noquote().nospace() << "[" << tag << "] idx: " << index++;
        qInfo().noquote().nospace()
                << "[" << tag << "] Part Count: " << (drive ? drive->partitionCount() : 0);
        qInfo().noquote().nospace()
                << "[" << tag << "] Mounted: " << (drive ? drive->hasVolumes() : false);
        qInfo().noquote().nospace()
                << "[" << tag << "] Capacity: " << (drive ? drive->diskSize() : 0);
    }
}

QString hex4(uint16_t value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

void logDrive(const WinDriveEntryPoint &drive)
{
    const auto text = [](const std::wstring &value) { return QString::fromStdWString(value); };
    qInfo().noquote() << "Device found:";
    qInfo().noquote() << "HDD BSDName: " + text(drive.devicePath());
    qInfo().noquote() << "HDD VendorID: 0x" + hex4(drive.vendorId());
    qInfo().noquote() << "HDD ProductID: 0x" + hex4(drive.productId());
    qInfo().noquote() << "HDD VendorName: " + text(drive.vendorString());
    qInfo().noquote() << "HDD ProductName: " + text(drive.productString());
    qInfo().noquote() << "HDD serial number: " + text(drive.serialNumber());
    qInfo().noquote().nospace() << "HDD removable: " << drive.isHotplug();
    qInfo().noquote().nospace() << "HDD interface: " << drive.busType();
    qInfo().noquote().nospace() << "HDD capacity: " << drive.diskSize();
    const std::vector<std::wstring> volumes = drive.volumes();
    qInfo().noquote().nospace() << "HDD isMounted: " << !volumes.empty();
    qInfo().noquote() << "Get mounted volumes on HDD:";
    for (const std::wstring &volume : volumes)
        qInfo().noquote() << "HDD mounted volume: " + text(volume);
    qInfo().noquote().nospace() << "Get partition count on HDD: " << drive.partitionCount();
}

} // namespace

DiskFormatterTask::DiskFormatterTask(const QString &uniqueId, quint16 diskCount,
                                     bool validateNonEmptyPartitionList, bool autoStartFormatting,
                                     bool noHandleDriveRemoval, QObject *parent)
    : QThread(parent)
    , m_uniqueId(uniqueId)
    , m_diskCount(diskCount)
    , m_validateNonEmptyPartitionList(validateNonEmptyPartitionList)
    , m_autoStartFormatting(autoStartFormatting)
    , m_noHandleDriveRemoval(noHandleDriveRemoval)
{
    connect(this, &DiskFormatterTask::forceStop, this, &DiskFormatterTask::finish);
    connect(this, &DiskFormatterTask::forceFormat, this, &DiskFormatterTask::onForceFormat);
    // started() comes from the new thread; the task lives on its creator's thread, so
    // activation is queued there.
    connect(this, &QThread::started, this, &DiskFormatterTask::activate);
    connect(this, &DiskFormatterTask::taskFinished, this, &QThread::quit);
}

DiskFormatterTask::~DiskFormatterTask()
{
    // No notification may be posted to a task that is going away.
    m_watcher.reset();
    if (isRunning()) {
        quit();
        wait();
    }
    qDeleteAll(m_executors);
}

void DiskFormatterTask::setDiskCount(quint16 diskCount)
{
    if (m_phase != NotActivated || m_diskCount == diskCount)
        return;
    m_diskCount = diskCount;
    emit diskCountChanged();
}

void DiskFormatterTask::setValidateNonEmptyPartitionList(bool validate)
{
    if (m_phase != NotActivated || m_validateNonEmptyPartitionList == validate)
        return;
    m_validateNonEmptyPartitionList = validate;
    emit validateNonEmptyPartitionListChanged();
}

void DiskFormatterTask::setAutoStartFormatting(bool autoStart)
{
    if (m_phase != NotActivated || m_autoStartFormatting == autoStart)
        return;
    m_autoStartFormatting = autoStart;
    emit autoStartFormattingChanged();
}

void DiskFormatterTask::setStartupTimeout(int milliseconds)
{
    if (m_phase != NotActivated || m_startupTimeout == milliseconds)
        return;
    m_startupTimeout = milliseconds;
    emit startupTimeoutChanged();
}

void DiskFormatterTask::setFutureDriveLabels(const QStringList &labels)
{
    m_futureDriveLabels = labels;
}

void DiskFormatterTask::setExecutorStepTimeout(int milliseconds)
{
    m_executorStepTimeoutMs = milliseconds;
}

void DiskFormatterTask::setExecutorRetryDelay(int minimumMs, int maximumMs)
{
    m_executorRetryDelayMs = {minimumMs, maximumMs};
}

void DiskFormatterTask::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

DiskFormatterTask::DriveList DiskFormatterTask::presentDrives()
{
    DriveList drives;
    for (auto &drive : Nolva::collectDrives(0, 0, 3, 1))
        if (usable(drive))
            drives.push_back(std::move(drive));
    return drives;
}

bool DiskFormatterTask::activate()
{
    if (m_phase != NotActivated || m_diskCount == 0)
        return false;
    qInfo().noquote().nospace() << "DiskFormatterTask::activate"
                                << " ID: " << m_uniqueId << ", Waiting disk count: " << m_diskCount
                                << ", Partition validation: " << m_validateNonEmptyPartitionList;

    m_watcher.reset();
    m_watcher = std::make_unique<Nolva::DiskHotPlugWatcher>();
    m_previousDrives = presentDrives();
    // The watcher calls back on its notifier thread and is destroyed (joined) before the
    // task, so the task outlives every posted call.
    DiskFormatterTask *task = this;
    m_watcher->setArrivalCallback([task] {
        QMetaObject::invokeMethod(task, "processGeneralDiskArrivalHandler", Qt::QueuedConnection);
    });
    if (!m_noHandleDriveRemoval)
        m_watcher->setRemovalCallback([task] {
            QMetaObject::invokeMethod(task, "processGeneralDiskRemoveHandler",
                                      Qt::QueuedConnection);
        });

    delete m_startupTimer;
    m_startupTimer = new QTimer(this);
    connect(m_startupTimer, &QTimer::timeout, this, &DiskFormatterTask::onStartupTimeout);
    m_startupTimer->start(m_startupTimeout);

    setPhase(Activated);
    emit taskActivated(m_uniqueId);
    return true;
}

void DiskFormatterTask::processGeneralDiskArrivalHandler()
{
    if (m_phase != Activated) {
        qWarning().noquote() << "processGeneralDiskArrivalHandler: Task is not in Activated";
        return;
    }
    // The disks are already chosen and wait for a start request.
    if (!m_watcher)
        return;
    const DriveList current = presentDrives();
    logDriveStates("processGeneralDiskArrivalHandler: New State:", "NS", current);
    const Nolva::DriveList difference = Nolva::driveListDifference(m_previousDrives, current);
    logDriveStates("processGeneralDiskArrivalHandler: VDiff State:", "VDS", difference);

    if (difference.empty() || difference.size() < m_diskCount) {
        qWarning().noquote().nospace()
                << "processGeneralDiskArrivalHandler: empty diff. set for HDD states: vDiff size: "
                << difference.size() << ", disk count to format: " << m_diskCount;
        return;
    }
    if (current.size() < m_previousDrives.size()) {
        qWarning().noquote() << "processGeneralDiskArrivalHandler: new drive state set is not "
                                "equivalent to the old one!";
        return;
    }
    m_previousDrives = current;
    m_drivesToFormat.assign(difference.begin(), difference.begin() + m_diskCount);
    m_watcher.reset();
    qInfo().noquote().nospace() << "processGeneralDiskArrivalHandler: flag forceStartFormatting: "
                                << m_forceStartFormatting
                                << ", autoStartFormatting: " << m_autoStartFormatting;
    if (m_forceStartFormatting || m_autoStartFormatting) {
        qInfo().noquote() << "processGeneralDiskArrivalHandler: start executors";
        startExecutors();
    }
}

void DiskFormatterTask::processGeneralDiskRemoveHandler()
{
    if (m_phase != Activated) {
        qWarning().noquote() << "processGeneralDiskRemoveHandler: Task is not in Activated state";
        return;
    }
    qInfo().noquote() << "processGeneralDiskRemoveHandler: update previous Drive state";
    DriveList kept;
    for (auto &drive : m_previousDrives)
        if (usable(drive))
            kept.push_back(std::move(drive));
    m_previousDrives = std::move(kept);
}

bool DiskFormatterTask::startExecutors()
{
    if (m_phase != Activated) {
        qCritical().noquote() << "DiskFormatterTask: Task is not in state: Activated";
        return false;
    }
    if (m_drivesToFormat.empty()) {
        qCritical().noquote() << "DiskFormatterTask: Task has nothing to format!";
        return false;
    }

    std::vector<std::pair<std::shared_ptr<WinDriveEntryPoint>, DiskPartExecutor *>> prepared;
    bool valid = true;
    for (const auto &entry : m_drivesToFormat) {
        const auto drive = asDrive(entry);
        if (!drive) {
            qCritical().noquote() << "DiskFormatterTask: drive entry point is invalid!";
            valid = false;
            break;
        }
        logDrive(*drive);
        // -1 (a layout that cannot be read) is refused too: it may hold user data.
        if (m_validateNonEmptyPartitionList && drive->partitionCount() != 0) {
            qCritical().noquote() << "DiskFormatterTask: Found existing partitions; skip to "
                                     "avoid formatting of existing user data!";
            valid = false;
            break;
        }
        if (!m_futureDriveLabels.isEmpty()) {
            const QString label = m_futureDriveLabels.takeFirst();
            qInfo().noquote() << "HDD volume label: " + label;
            drive->setLabel(label.toStdWString());
        }
        auto *executor = new DiskPartExecutor();
        if (m_executorStepTimeoutMs > 0)
            executor->setStepTimeout(m_executorStepTimeoutMs);
        if (m_executorRetryDelayMs.first >= 0)
            executor->setRetryDelay(m_executorRetryDelayMs.first, m_executorRetryDelayMs.second);
        connect(executor, &DiskPartExecutor::finished, this,
                &DiskFormatterTask::onExecutorFinished);
        prepared.emplace_back(drive, executor);
    }

    if (!valid) {
        qCritical().noquote() << "DiskFormatterTask: Invalid HDD configuration!";
        for (auto &pair : prepared)
            pair.second->deleteLater();
        setPhase(ConfigurationFailed);
        finish();
        return false;
    }

    setPhase(Formatting);
    emit taskStarted(m_uniqueId);
    if (m_phase != Formatting) // stopped by a receiver of taskStarted
        return true;
    // Every executor is owned by the task before the first one starts: an executor may end at
    // once (an unreadable disk), and a finishing task must find all of them.
    for (auto &pair : prepared)
        m_executors.append(pair.second);
    for (auto &pair : prepared) {
        if (m_phase != Formatting)
            break;
        pair.second->start(pair.first);
    }
    return true;
}

void DiskFormatterTask::onExecutorFinished(bool success)
{
    if (m_phase != Formatting)
        return;
    m_results.append(success);
    if (static_cast<size_t>(m_results.size()) == m_drivesToFormat.size())
        finish();
}

void DiskFormatterTask::onForceFormat()
{
    if (startExecutors())
        return;
    m_forceStartFormatting = true;
    m_startupTimeout = kForcedStartupTimeoutMs;
    restartStartupTimer();
}

void DiskFormatterTask::restartStartupTimer()
{
    if (m_startupTimer && m_phase == Activated)
        m_startupTimer->start(m_startupTimeout);
}

void DiskFormatterTask::onStartupTimeout()
{
    if (m_phase != Activated)
        return;
    setPhase(TimedOut);
    finish();
}

void DiskFormatterTask::finish()
{
    if (m_phase == Finished)
        return;
    if (m_phase == Formatting) {
        QString results = QStringLiteral("Diskpart script finished with results: [ ");
        for (const bool result : qAsConst(m_results))
            results += result ? QStringLiteral("1 ") : QStringLiteral("0 ");
        qWarning().noquote() << results + QStringLiteral("]");
        qWarning().noquote()
                << "All diskpart processes finishedFlag, all handlers will be cleared!";
    } else {
        qWarning().noquote() << "Diskpart executors not started!";
        qWarning().noquote() << "All handlers will be cleared!";
    }
    // A stop before every executor has reported is no success: the unreported disks were
    // never formatted.
    bool success = m_phase == Formatting &&
                   static_cast<size_t>(m_results.size()) == m_drivesToFormat.size();
    for (const bool result : qAsConst(m_results))
        success = success && result;

    setPhase(Finished);
    m_watcher.reset();
    if (m_startupTimer)
        m_startupTimer->stop();
    // Executors still at work are killed silently when deleted.
    for (DiskPartExecutor *executor : qAsConst(m_executors))
        executor->deleteLater();
    m_executors.clear();
    m_previousDrives.clear();
    m_drivesToFormat.clear();
    m_results.clear();

    const QString id = m_uniqueId;
    QPointer<DiskFormatterTask> alive(this);
    if (success)
        emit taskComplete(id);
    else
        emit taskFailed(id);
    if (alive)
        emit taskFinished(id, success);
}
