#pragma once

#include "AbstractLaunchHelper.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <memory>

namespace Nolva {

class WinDriveEntryPoint;

// Turns one new, empty disk into one formatted volume by a dialogue with the disk-partitioning
// tool (the path installed in the platform back ends, started without a shell): rescan, select
// the disk, clear its read-only attribute, clean it, convert it to GPT, create a primary
// partition, select it, format it quickly with a label and mount it. The run succeeds when the
// disk then shows a mounted volume; the saved secure-configuration file is put back onto each
// volume. Every run ends with exactly one of complete() + finished(true) or failed() +
// finished(false). Lives on, and runs from, the event loop of the thread that created it.
class DiskPartExecutor : public AbstractLaunchHelper
{
    Q_OBJECT

public:
    enum Pipeline {
        NotStarted = 0,
        Rescan = 1,
        SelectDisk = 2,
        AttributeClear = 3,
        DiskClean = 4,
        ConvertGPT = 5,
        CreatePartitionPrimary = 6,
        SelectPrimaryPartition = 7,
        FormatPrimaryPartition = 8,
        ValidatePrimaryPartition = 9
    };
    Q_ENUM(Pipeline)

    enum FormatType { NTFS = 0, ExFat = 1 };
    Q_ENUM(FormatType)

    // Extra "assign" commands made while no volume shows, after the first one.
    static constexpr int kMaxAssignRetries = 10;
    static constexpr int kDefaultStepTimeoutMs = 10 * 60 * 1000;

    explicit DiskPartExecutor(QObject *parent = nullptr);
    // Kills a running tool without signals and deletes the secure-configuration backup.
    ~DiskPartExecutor() override;

    // Resets silently, then runs the dialogue for drive; the outcome comes by the signals
    // (at once, before returning, for a null drive or an unreadable device number).
    void start(std::shared_ptr<WinDriveEntryPoint> drive);
    // Stops a running dialogue without signals and clears the state.
    void reset();

    // Longest wait for the tool's prompt after starting it or sending a command; then the tool
    // is killed and the run fails. A change during a step applies to it, counted from the change.
    void setStepTimeout(int milliseconds);
    // The pause before a repeated "assign": a random time in [minimum, maximum].
    void setRetryDelay(int minimumMs, int maximumMs);

    // The volume label: the drive's own label when it has one, else one made from vendor and
    // product; control characters and quotes are removed, then it is shortened to the file
    // system's limit (NTFS 32, ExFat 11).
    static QString volumeLabel(const QString &driveLabel, const QString &vendor,
                               const QString &product, FormatType type);
    // The command text that formats the selected partition (ends with a line break).
    static QString formatCommand(FormatType type, const QString &label);

    FormatType formatType() const { return m_formatType; }
    Pipeline pipeline() const { return m_pipeline; }
    int deviceNumber() const { return m_deviceNumber; }
    QString label() const { return m_label; }
    int assignRetries() const { return m_assignRetries; }

signals:
    void complete();
    void failed();
    void finished(bool success);

private:
    void onReadyRead();
    void onProcessError(QProcess::ProcessError error);
    void onProcessFinished();
    void onStepTimeout();
    void send(Pipeline step, const QString &command);
    void sendRetryAssign();
    void checkVolumes();
    void writeExit();
    void end(bool success);

    FormatType m_formatType = NTFS;
    int m_deviceNumber = 0;
    QString m_label;
    QString m_output;
    QProcess *m_process;
    int m_assignRetries = 0;
    Pipeline m_pipeline = NotStarted;
    std::shared_ptr<WinDriveEntryPoint> m_drive;
    bool m_running = false;
    QTimer m_stepTimer;
    QTimer m_retryTimer;
    int m_retryMinimumMs = 100;
    int m_retryMaximumMs = 500;
};

} // namespace Nolva
