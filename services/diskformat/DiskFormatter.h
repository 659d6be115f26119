#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DiskFormatterTask;

// The list of disk-formatting tasks that QML talks to (a singleton made by the application
// object). Each waitFor makes a task; the task's signals come out of the formatter with its
// id. Finished tasks leave the list and delete themselves once their thread has ended.
// GUI thread only. Destroying the formatter cancels every task (cancelAll).
class DiskFormatter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList activeTaskList READ activeTaskList NOTIFY activeTaskListChanged)
    Q_PROPERTY(QStringList futureDriveLabels READ futureDriveLabels WRITE setFutureDriveLabels)

public:
    explicit DiskFormatter(QObject *parent = nullptr);
    ~DiskFormatter() override;

    // The ids of the live tasks, oldest first.
    QStringList activeTaskList() const;
    QStringList futureDriveLabels() const { return m_futureDriveLabels; }

    // Creates a task (not yet activated) and returns its id; the future drive labels go to
    // it and the formatter's list is emptied.
    Q_INVOKABLE QString waitFor(ushort diskCount, bool validatePartitionCount = true,
                                bool autoStartFormatting = true, bool noHandleDriveRemoval = false);
    // Starts the task's thread; the task then activates. False for an empty or unknown id.
    Q_INVOKABLE bool activate(const QString &uniqueTaskId);
    Q_INVOKABLE bool activateLastAdded();
    Q_INVOKABLE bool startFormatting(const QString &uniqueTaskId);
    Q_INVOKABLE bool startFormattingLastAdded();
    // Removes the task from the list and stops it.
    Q_INVOKABLE bool cancel(const QString &uniqueTaskId);
    Q_INVOKABLE bool cancelLastAdded();
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void setFutureDriveLabels(const QStringList &futureDriveLabels);

    // The live task with this id, or null; for C++ callers that tune a task before activating
    // it (start-up timeout, executor timing).
    DiskFormatterTask *task(const QString &uniqueTaskId) const;

signals:
    void activeTaskListChanged();
    void taskActivated(const QString &uniqueId);
    void taskStarted(const QString &uniqueId);
    void taskComplete(const QString &uniqueId);
    void taskFailed(const QString &uniqueId);
    void taskFinished(const QString &uniqueId, bool success);

private slots:
    void processFinishedTask(const QString &uniqueTaskId);

private:
    int indexOf(const QString &uniqueTaskId) const;

    QList<QPointer<DiskFormatterTask>> m_tasks;
    QStringList m_futureDriveLabels;
};
