#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace Nolva {
class AbstractDriveEntryPoint;
class DiskHotPlugWatcher;
class DiskPartExecutor;
class WinDriveEntryPoint;
} // namespace Nolva

// One formatting job: waits for `diskCount` disks that are new since activation and formats
// each into one volume with a Nolva::DiskPartExecutor.
//
// Threads: the thread object only runs an empty event loop, from start() until taskFinished
// quits it. The task itself, its start-up timer, its hot-plug watcher's queued notifications
// and its executors all live on, and are handled by, the thread that created the task (the
// GUI thread); nothing of it is moved to its own thread. Destroying a task whose thread runs
// quits that thread and waits for it.
class DiskFormatterTask : public QThread
{
    Q_OBJECT
    Q_PROPERTY(QString uniqueId READ uniqueId CONSTANT)
    Q_PROPERTY(quint16 diskCount READ diskCount WRITE setDiskCount NOTIFY diskCountChanged)
    Q_PROPERTY(bool validateNonEmptyPartitionList READ validateNonEmptyPartitionList WRITE
                       setValidateNonEmptyPartitionList NOTIFY validateNonEmptyPartitionListChanged)
    Q_PROPERTY(bool autoStartFormatting READ autoStartFormatting WRITE setAutoStartFormatting NOTIFY
                       autoStartFormattingChanged)
    Q_PROPERTY(int startupTimeout READ startupTimeout WRITE setStartupTimeout NOTIFY
                       startupTimeoutChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
    enum Phase {
        NotActivated = 0,
        Activated = 1,
        Formatting = 2,
        ConfigurationFailed = 3,
        TimedOut = 4,
        Finished = 5
    };
    Q_ENUM(Phase)

    static constexpr int kDefaultStartupTimeoutMs = 120000;
    // The wait after a start request that came before the disks.
    static constexpr int kForcedStartupTimeoutMs = 300000;

    DiskFormatterTask(const QString &uniqueId, quint16 diskCount,
                      bool validateNonEmptyPartitionList, bool autoStartFormatting,
                      bool noHandleDriveRemoval, QObject *parent = nullptr);
    ~DiskFormatterTask() override;

    QString uniqueId() const { return m_uniqueId; }
    quint16 diskCount() const { return m_diskCount; }
    bool validateNonEmptyPartitionList() const { return m_validateNonEmptyPartitionList; }
    bool autoStartFormatting() const { return m_autoStartFormatting; }
    bool noHandleDriveRemoval() const { return m_noHandleDriveRemoval; }
    int startupTimeout() const { return m_startupTimeout; }
    bool forceStartFormatting() const { return m_forceStartFormatting; }
    Phase phase() const { return m_phase; }
    QStringList futureDriveLabels() const { return m_futureDriveLabels; }

    // Each setter changes the value only before activation, and emits only on a change.
    void setDiskCount(quint16 diskCount);
    void setValidateNonEmptyPartitionList(bool validate);
    void setAutoStartFormatting(bool autoStart);
    void setStartupTimeout(int milliseconds);
    // Labels for the volumes, first first; each chosen disk takes the next one.
    void setFutureDriveLabels(const QStringList &labels);

    // Timing handed to every executor the task creates (Nolva::DiskPartExecutor's setters).
    void setExecutorStepTimeout(int milliseconds);
    void setExecutorRetryDelay(int minimumMs, int maximumMs);

public slots:
    // Runs when the thread starts: false unless not yet activated and a disk count is set;
    // then records the present disks, starts watching arrivals (and removals unless told not
    // to) and the start-up timer, and emits taskActivated.
    bool activate();

signals:
    void diskCountChanged();
    void validateNonEmptyPartitionListChanged();
    void autoStartFormattingChanged();
    void startupTimeoutChanged();
    void phaseChanged();
    void taskActivated(const QString &uniqueId);
    void taskStarted(const QString &uniqueId);
    void taskComplete(const QString &uniqueId);
    void taskFailed(const QString &uniqueId);
    void taskFinished(const QString &uniqueId, bool success);
    // Ends the task (finish); emitted by the formatter's cancel calls.
    void forceStop();
    // Starts formatting the chosen disks, or as soon as they are found.
    void forceFormat();

private:
    // Posted by the hot-plug watcher's notifier thread as queued calls by name.
    Q_INVOKABLE void processGeneralDiskArrivalHandler();
    Q_INVOKABLE void processGeneralDiskRemoveHandler();

    using Drive = std::shared_ptr<Nolva::AbstractDriveEntryPoint>;
    using DriveList = std::vector<Drive>;

    bool startExecutors();
    void finish();
    void onForceFormat();
    void onStartupTimeout();
    void onExecutorFinished(bool success);
    void setPhase(Phase phase);
    void restartStartupTimer();
    static DriveList presentDrives();

    const QString m_uniqueId;
    quint16 m_diskCount;
    QStringList m_futureDriveLabels;
    bool m_validateNonEmptyPartitionList;
    bool m_autoStartFormatting;
    bool m_forceStartFormatting = false;
    const bool m_noHandleDriveRemoval;
    int m_startupTimeout = kDefaultStartupTimeoutMs;
    QTimer *m_startupTimer = nullptr;
    Phase m_phase = NotActivated;
    DriveList m_previousDrives;
    DriveList m_drivesToFormat;
    QList<bool> m_results;
    std::unique_ptr<Nolva::DiskHotPlugWatcher> m_watcher;
    // Owned; handed to deletion later when the task finishes.
    QList<Nolva::DiskPartExecutor *> m_executors;
    int m_executorStepTimeoutMs = 0;
    std::pair<int, int> m_executorRetryDelayMs = {-1, -1};
};
