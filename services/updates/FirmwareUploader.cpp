/*
 * Runs a flash as a small state machine: upload() sends the command and goes from Started to
 * InProgress, then each timer tick runs updateProgress() until the state becomes FinishedOK or
 * FinishedError. The bridge's firmware-upload flag is updated before the state that goes with it
 * is announced, so a stateChanged listener sees both agree. After either ending upload() may be
 * called again and builds a new timer.
 */
#include "FirmwareUploader.h"

#include "Bridge.h"
#include "UpdateProcessBridgeData.h"
#include "Upload.h"

#include <QTimer>

FirmwareUploader::FirmwareUploader(QObject *parent)
    : FirmwareUploader(defaultPollInterval, parent)
{}

FirmwareUploader::FirmwareUploader(int pollInterval, QObject *parent)
    : QObject(parent)
    , m_pollInterval(pollInterval)
{}

FirmwareUploader::~FirmwareUploader()
{
    stopTimer();
    delete m_timer;
}

FirmwareUploader::State FirmwareUploader::state() const
{
    return m_state;
}

bool FirmwareUploader::started() const
{
    return m_state == Started;
}

bool FirmwareUploader::inProgress() const
{
    return m_state == InProgress;
}

bool FirmwareUploader::finished() const
{
    return m_state == FinishedOK || m_state == FinishedError;
}

bool FirmwareUploader::hasError() const
{
    return m_state == FinishedError;
}

int FirmwareUploader::percentage() const
{
    return m_percentage;
}

int FirmwareUploader::pollInterval() const
{
    return m_pollInterval;
}

bool FirmwareUploader::upload(const QString &absoluteFilePath)
{
    if (m_state == InProgress || Bridge::isFirmwareUploading())
        return false;

    stopTimer();
    setState(Started);
    setPercentage(0);

    Commands::Upload command;
    command.setAddress(absoluteFilePath);
    if (Bridge::sendCommand(&command) != 0) {
        Bridge::setFirmwareUploading(false);
        setState(FinishedError);
        return false;
    }

    Bridge::setFirmwareUploading(true);
    setState(InProgress);
    delete m_timer;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_pollInterval);
    connect(m_timer, &QTimer::timeout, this, &FirmwareUploader::updateProgress);
    m_timer->start();
    return true;
}

void FirmwareUploader::updateProgress()
{
    if (m_state != InProgress)
        return;

    Models::UpdateProcessBridgeData progress;
    // An answer that cannot be parsed ends the flash as an error; the percentage keeps its last
    // value.
    if (!progress.parseXml(Bridge::getSingleInfoById(Bridge::SingleInfo_UpdateProcess, 0))) {
        Bridge::setFirmwareUploading(false);
        setState(FinishedError);
        return;
    }

    setPercentage(progress.percentage());
    const bool failed = progress.lastRet() != EnumTypes::Error_NoError;
    // The error code outranks the percentage: 40 with an error ends the flash at once, and 100
    // with an error still ends as FinishedError.
    if (progress.percentage() == 100 || failed) {
        Bridge::setFirmwareUploading(false);
        stopTimer();
        setState(failed ? FinishedError : FinishedOK);
    }
}

void FirmwareUploader::setState(State state)
{
    m_state = state;
    emit stateChanged();
}

void FirmwareUploader::setPercentage(int percentage)
{
    m_percentage = percentage;
    emit percentageChanged(percentage);
}

// Also drops the timer's connections, so a stopped timer cannot simply be restarted; upload()
// replaces it.
void FirmwareUploader::stopTimer()
{
    if (!m_timer)
        return;
    m_timer->disconnect();
    m_timer->stop();
}
