/*
 * Drives an interactive tool through a fixed list of commands, one for each prompt it prints.
 * start() launches the process, onReadyRead() gathers output until a prompt ends it, and send()
 * records the next step and writes its command. Success is judged from what the drive object
 * reports, its partitions and then its volumes, not from the tool's messages. Every outcome passes
 * through end(), and m_running is the gate: once it is false, late process or timer events change
 * nothing.
 */
#include "DiskPartExecutor.h"

#include "Backends.h"
#include "GUID.h"
#include "SecureConfigCopy.h"
#include "WinDriveEntryPoint.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <climits>

namespace Nolva {

namespace {

const QString kPrompt = QStringLiteral("DISKPART> ");

// {EBD0A0A2-B9E5-4433-87C0-68B6B72699C7}
constexpr GUID kBasicDataPartition = {
        0xEBD0A0A2, 0xB9E5, 0x4433, {0x87, 0xC0, 0x68, 0xB6, 0xB7, 0x26, 0x99, 0xC7}};

int labelLimit(DiskPartExecutor::FormatType type)
{
    return type == DiskPartExecutor::ExFat ? 11 : 32;
}

// The label goes between quotes on one command line: a quote or a line break in it would end
// the command early and let the rest run as commands of their own.
QString withoutControlCharacters(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char('"') && c.category() != QChar::Other_Control)
            clean.append(c);
    return clean;
}

} // namespace

DiskPartExecutor::DiskPartExecutor(QObject *parent)
    : AbstractLaunchHelper(parent)
    , m_process(new QProcess(this))
{
    // Error text joins the same stream as normal output, so the prompt is looked for in one
    // buffer.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::readyRead, this, &DiskPartExecutor::onReadyRead);
    connect(m_process, &QProcess::errorOccurred, this, &DiskPartExecutor::onProcessError);
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &DiskPartExecutor::onProcessFinished);
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(kDefaultStepTimeoutMs);
    connect(&m_stepTimer, &QTimer::timeout, this, &DiskPartExecutor::onStepTimeout);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &DiskPartExecutor::sendRetryAssign);
}

DiskPartExecutor::~DiskPartExecutor()
{
    // The process still emits into this object's slots while it is killed; with m_running false
    // they do nothing. The wait of up to five seconds lets the tool go before the base class
    // deletes its QProcess child.
    blockSignals(true);
    m_running = false;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    removeSecureConfigBackup();
    m_drive.reset();
}

void DiskPartExecutor::setStepTimeout(int milliseconds)
{
    m_stepTimer.setInterval(milliseconds);
}

void DiskPartExecutor::setRetryDelay(int minimumMs, int maximumMs)
{
    // The bounds are clamped so that the range is never negative or reversed: (200, 50) becomes
    // 200 to 200, and (-1, -1) becomes 0 to 0.
    m_retryMinimumMs = qMax(0, minimumMs);
    m_retryMaximumMs = qMax(m_retryMinimumMs, maximumMs);
}

// Each shortening step runs only while the label is still over the limit, from the least loss to
// the greatest. With vendor "Nolva" and product "Nolva Thunderbolt SSD" the 27 characters fit NTFS
// unchanged; for ExFat they become "Nolva Thunderbolt SSD" (21), "Nolva TBT SSD" (13) and at last
// "Nolva TBT S" (11).
QString DiskPartExecutor::volumeLabel(const QString &driveLabel, const QString &vendor,
                                      const QString &product, FormatType type)
{
    QString label = driveLabel;
    if (label.isEmpty()) {
        const QString maker = QStringLiteral("Nolva");
        if (!vendor.contains(maker, Qt::CaseInsensitive) &&
            !product.contains(maker, Qt::CaseInsensitive))
            label = QStringLiteral("Nolva Drive");
        else
            label = QStringLiteral("%1 %2").arg(vendor.trimmed(), product.trimmed()).trimmed();
    }
    label = withoutControlCharacters(label);
    const int limit = labelLimit(type);
    if (label.size() > limit)
        label.replace(QRegularExpression(QStringLiteral("(Nolva ){2,}")), QStringLiteral("Nolva "));
    if (label.size() > limit)
        label.replace(QRegularExpression(QStringLiteral("( ){2,}")), QStringLiteral(" "));
    if (label.size() > limit)
        label.replace(QRegularExpression(QStringLiteral("(Thunderbolt)"),
                                         QRegularExpression::CaseInsensitiveOption),
                      QStringLiteral("TBT"));
    if (label.size() > limit)
        label.truncate(limit);
    return label;
}

QString DiskPartExecutor::formatCommand(FormatType type, const QString &label)
{
    // Cleaned here again because this public function can be given a label that did not come from
    // volumeLabel(). Both values go in with one arg() call, so a "%1" inside a label stays as it
    // is.
    return QStringLiteral("Format FS=%1 Label=\"%2\" QUICK OVERRIDE NOERR\n")
            .arg(type == ExFat ? QStringLiteral("ExFAT") : QStringLiteral("NTFS"),
                 withoutControlCharacters(label));
}

void DiskPartExecutor::reset()
{
    blockSignals(true);
    // Cleared before the kill, because waitForFinished() can deliver the process's signals right
    // here and the slots must not take them for a failed run.
    m_running = false;
    m_stepTimer.stop();
    m_retryTimer.stop();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    blockSignals(false);
    m_deviceNumber = 0;
    m_label.clear();
    m_output.clear();
    m_assignRetries = 0;
    m_pipeline = NotStarted;
    m_drive.reset();
}

void DiskPartExecutor::start(std::shared_ptr<WinDriveEntryPoint> drive)
{
    reset();
    // Set before the checks below, since end() reports nothing while m_running is false.
    m_running = true;
    if (!drive) {
        end(false);
        return;
    }
    const int32_t number = drive->deviceNumber();
    // INT_MAX marks an unreadable number and must not reach the "select disk" command.
    if (number == INT_MAX) {
        end(false);
        return;
    }
    m_drive = std::move(drive);
    m_deviceNumber = number;
    m_label = volumeLabel(QString::fromStdWString(m_drive->label()),
                          QString::fromStdWString(m_drive->vendorString()),
                          QString::fromStdWString(m_drive->productString()), m_formatType);
    const QString program = QString::fromStdString(Platform::installedBackends().diskPartPath);
    // Started before the process so that the limit also covers the wait for the first prompt, and
    // so that an error raised inside start() finds the timer already running and stops it.
    m_stepTimer.start();
    // No shell: the tool is started by its path, without arguments. An empty or missing path
    // ends the run through the process's error.
    m_process->start(program, {}, QIODevice::ReadWrite);
}

void DiskPartExecutor::onReadyRead()
{
    if (!m_process->isOpen() || m_process->bytesAvailable() <= 0)
        return;
    // Output can arrive in pieces, so it is collected until the prompt ends it. It is read even
    // when no run is active, which keeps the process's buffer empty.
    m_output.append(QString::fromLocal8Bit(m_process->readAll()));
    if (!m_running || !m_output.endsWith(kPrompt, Qt::CaseInsensitive))
        return;
    m_stepTimer.stop();
    // Refreshed at each prompt because the partition and volume checks below must see the disk as
    // the last command left it.
    if (m_drive)
        m_drive->updateProperties();

    // m_pipeline names the command whose answer has just come, so each case sends the one that
    // follows it.
    switch (m_pipeline) {
    case NotStarted:
        send(Rescan, QStringLiteral("rescan\n"));
        break;
    case Rescan:
        send(SelectDisk, QStringLiteral("select disk %1\n").arg(m_deviceNumber));
        break;
    case SelectDisk:
        send(AttributeClear, QStringLiteral("attribute disk clear readonly\n"));
        break;
    case AttributeClear:
        send(DiskClean, QStringLiteral("clean\n"));
        break;
    case DiskClean:
        send(ConvertGPT, QStringLiteral("convert GPT\n"));
        break;
    case ConvertGPT:
        send(CreatePartitionPrimary, QStringLiteral("create partition primary\n"));
        break;
    case CreatePartitionPrimary: {
        // Zero means that no basic data partition was found, also when the layout cannot be read.
        // Other GPT entries are passed over by their type; if several match, the last one is used.
        uint32_t partition = 0;
        if (const auto layout = m_drive->partitions())
            for (const PartitionInformationEx &entry : *layout)
                if (entry.partitionStyle == 1 && entry.gptPartitionType == kBasicDataPartition)
                    partition = entry.partitionNumber;
        if (partition == 0) {
            writeExit();
            end(false);
            return;
        }
        send(SelectPrimaryPartition, QStringLiteral("select part %1\n").arg(partition));
        break;
    }
    case SelectPrimaryPartition:
        send(FormatPrimaryPartition, formatCommand(m_formatType, m_label));
        break;
    case FormatPrimaryPartition:
        send(ValidatePrimaryPartition, QStringLiteral("assign\n"));
        break;
    case ValidatePrimaryPartition:
        checkVolumes();
        break;
    }
}

void DiskPartExecutor::send(Pipeline step, const QString &command)
{
    // The old prompt has to go before the next command, or the first piece of its output could be
    // judged together with text already answered.
    m_output.clear();
    m_pipeline = step;
    m_stepTimer.start();
    m_process->write(command.toLocal8Bit());
}

// An empty list is not yet a failure: up to ten further "assign" commands follow, so the eleventh
// empty check ends the run. The step timer is stopped during the pause, and send() starts it
// again.
void DiskPartExecutor::checkVolumes()
{
    const std::vector<std::wstring> volumes = m_drive->volumes();
    if (volumes.empty()) {
        if (m_assignRetries < kMaxAssignRetries) {
            ++m_assignRetries;
            // bounded() excludes its upper end, hence the added one: with 100 and 500 the spread
            // is 400, the random part 0 to 400 and the pause 100 to 500 ms.
            const int spread = m_retryMaximumMs - m_retryMinimumMs;
            m_retryTimer.start(m_retryMinimumMs +
                               (spread > 0 ? static_cast<int>(QRandomGenerator::global()->bounded(
                                                     static_cast<quint32>(spread + 1)))
                                           : 0));
            return;
        }
        writeExit();
        end(false);
        return;
    }
    // Mount roots carry no drive letter, so there is no AutoPlay window to close.
    for (const std::wstring &volume : volumes)
        restoreSecureConfigFile(volume);
    // Written before end(), whose signals may lead a listener to reset this object.
    writeExit();
    end(true);
}

void DiskPartExecutor::sendRetryAssign()
{
    if (m_running)
        send(ValidatePrimaryPartition, QStringLiteral("assign\n"));
}

void DiskPartExecutor::writeExit()
{
    if (m_process->state() == QProcess::Running)
        m_process->write(QStringLiteral("exit\n").toLocal8Bit());
}

// A program that fails to start emits no finished(), so this slot ends such a run. After a crash
// both signals come, and the first to call end() settles the result.
void DiskPartExecutor::onProcessError(QProcess::ProcessError)
{
    if (!m_running)
        return;
    if (m_process->state() != QProcess::NotRunning)
        m_process->kill();
    end(false);
}

void DiskPartExecutor::onProcessFinished()
{
    // A tool that leaves before the dialogue is over has failed it.
    if (m_running)
        end(false);
}

void DiskPartExecutor::onStepTimeout()
{
    if (!m_running)
        return;
    // Lowered during the kill so that the process's own signals cannot end the run from inside the
    // wait, then raised again because end() needs it to report the failure.
    m_running = false;
    m_retryTimer.stop();
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_running = true;
    end(false);
}

void DiskPartExecutor::end(bool success)
{
    if (!m_running)
        return;
    // Cleared before the signals, so that a slot leading back into end() cannot report a second
    // result for this run.
    m_running = false;
    m_stepTimer.stop();
    m_retryTimer.stop();
    if (success) {
        emit complete();
        emit finished(true);
    } else {
        emit failed();
        emit finished(false);
    }
}

} // namespace Nolva
