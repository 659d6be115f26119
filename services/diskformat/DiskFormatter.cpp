#include "DiskFormatter.h"

#include "DiskFormatterTask.h"

#include <QDebug>
#include <QUuid>

namespace {

QString newUniqueId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Every task ends its life by deletion later: after its thread's finished(), or at once when
// the thread never started (a task cancelled before activation).
void releaseIfNeverStarted(DiskFormatterTask *task)
{
    if (task && !task->isRunning() && !task->isFinished())
        task->deleteLater();
}

} // namespace

DiskFormatter::DiskFormatter(QObject *parent)
    : QObject(parent)
{}

DiskFormatter::~DiskFormatter()
{
    cancelAll();
}

QStringList DiskFormatter::activeTaskList() const
{
    QStringList ids;
    for (const QPointer<DiskFormatterTask> &task : m_tasks)
        if (task)
            ids << task->uniqueId();
    return ids;
}

QString DiskFormatter::waitFor(ushort diskCount, bool validatePartitionCount,
                               bool autoStartFormatting, bool noHandleDriveRemoval)
{
    const QString id = newUniqueId();
    auto *task = new DiskFormatterTask(id, diskCount, validatePartitionCount, autoStartFormatting,
                                       noHandleDriveRemoval);
    task->setFutureDriveLabels(m_futureDriveLabels);
    m_futureDriveLabels.clear();

    connect(task, &DiskFormatterTask::taskActivated, this, &DiskFormatter::taskActivated);
    connect(task, &DiskFormatterTask::taskStarted, this, &DiskFormatter::taskStarted);
    connect(task, &DiskFormatterTask::taskFinished, this, &DiskFormatter::taskFinished);
    connect(task, &DiskFormatterTask::taskComplete, this, &DiskFormatter::taskComplete);
    connect(task, &DiskFormatterTask::taskFailed, this, &DiskFormatter::taskFailed);
    connect(task, &DiskFormatterTask::taskFinished, this, &DiskFormatter::processFinishedTask);
    connect(task, &QThread::finished, task, &QObject::deleteLater);

    m_tasks.append(QPointer<DiskFormatterTask>(task));
    emit activeTaskListChanged();
    return id;
}

int DiskFormatter::indexOf(const QString &uniqueTaskId) const
{
    for (int i = 0; i < m_tasks.size(); ++i)
        if (m_tasks.at(i) && m_tasks.at(i)->uniqueId() == uniqueTaskId)
            return i;
    return -1;
}

DiskFormatterTask *DiskFormatter::task(const QString &uniqueTaskId) const
{
    const int index = indexOf(uniqueTaskId);
    return index < 0 ? nullptr : m_tasks.at(index).data();
}

bool DiskFormatter::activate(const QString &uniqueTaskId)
{
    if (uniqueTaskId.isEmpty())
        return false;
    DiskFormatterTask *found = task(uniqueTaskId);
    if (!found)
        return false;
    found->start(QThread::InheritPriority);
    return true;
}

bool DiskFormatter::activateLastAdded()
{
    if (m_tasks.isEmpty() || !m_tasks.last())
        return false;
    return activate(m_tasks.last()->uniqueId());
}

bool DiskFormatter::startFormatting(const QString &uniqueTaskId)
{
    if (uniqueTaskId.isEmpty()) {
        qCritical().noquote() << "DiskFormatter: Task ID is invalid!";
        return false;
    }
    DiskFormatterTask *found = task(uniqueTaskId);
    if (!found) {
        qCritical().noquote() << "DiskFormatter: Failed to find specified task by id:"
                              << uniqueTaskId;
        return false;
    }
    emit found->forceFormat();
    return true;
}

bool DiskFormatter::startFormattingLastAdded()
{
    if (m_tasks.isEmpty()) {
        qCritical().noquote() << "DiskFormatter: Task List is empty!";
        return false;
    }
    if (!m_tasks.last()) {
        qCritical().noquote() << "DiskFormatter: Specified Task is invalid!";
        return false;
    }
    return startFormatting(m_tasks.last()->uniqueId());
}

bool DiskFormatter::cancel(const QString &uniqueTaskId)
{
    if (uniqueTaskId.isEmpty())
        return false;
    const int index = indexOf(uniqueTaskId);
    if (index < 0)
        return false;
    const QPointer<DiskFormatterTask> found = m_tasks.takeAt(index);
    emit activeTaskListChanged();
    if (found)
        emit found->forceStop();
    releaseIfNeverStarted(found);
    return true;
}

bool DiskFormatter::cancelLastAdded()
{
    if (m_tasks.isEmpty() || !m_tasks.last())
        return false;
    return cancel(m_tasks.last()->uniqueId());
}

void DiskFormatter::cancelAll()
{
    // Stopping a task reports back through processFinishedTask, so the list is taken first.
    const QList<QPointer<DiskFormatterTask>> tasks = std::move(m_tasks);
    m_tasks.clear();
    for (const QPointer<DiskFormatterTask> &found : tasks) {
        if (found)
            emit found->forceStop();
        releaseIfNeverStarted(found);
    }
    emit activeTaskListChanged();
}

void DiskFormatter::setFutureDriveLabels(const QStringList &futureDriveLabels)
{
    m_futureDriveLabels = futureDriveLabels;
}

void DiskFormatter::processFinishedTask(const QString &uniqueTaskId)
{
    if (m_tasks.isEmpty() || uniqueTaskId.isEmpty())
        return;
    const int index = indexOf(uniqueTaskId);
    if (index < 0)
        return;
    m_tasks.removeAt(index);
    emit activeTaskListChanged();
}
