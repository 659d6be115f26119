#pragma once

#include <QObject>
#include <QString>

class QTimer;

// Hands a controller firmware file to the bridge with the Upload command and follows the flash by
// reading the bridge's UpdateProcess info on a repeating poll timer until it reports 100 % or an
// error. While the flash runs the bridge's firmware-upload flag is set (this object is its only
// writer), so no other request reaches the controller. GUI thread only.
class FirmwareUploader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool started READ started NOTIFY stateChanged)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(int percentage READ percentage NOTIFY percentageChanged)

public:
    enum State {
        NotStarted = 0,
        Started = 1,
        InProgress = 2,
        FinishedOK = 3,
        FinishedError = 4,
    };
    Q_ENUM(State)

    static constexpr int defaultPollInterval = 1000;

    explicit FirmwareUploader(QObject *parent = nullptr);
    // pollInterval in milliseconds, fixed for the object's life.
    FirmwareUploader(int pollInterval, QObject *parent);
    ~FirmwareUploader() override;

    State state() const;
    bool started() const;
    bool inProgress() const;
    bool finished() const;
    bool hasError() const;
    int percentage() const;
    int pollInterval() const;

public slots:
    // Starts flashing the file; true when the bridge accepted the command. Refused (false, with
    // no state change, signal or bridge call) while a flash is in progress, this object's or
    // another uploader's, so a second call can neither reach the controller mid-flash nor clear
    // the flag under the running flash.
    bool upload(const QString &absoluteFilePath);

signals:
    void stateChanged();
    void percentageChanged(int percentage);

private slots:
    void updateProgress();

private:
    void setState(State state);
    void setPercentage(int percentage);
    void stopTimer();

    const int m_pollInterval;
    int m_percentage = 0;
    State m_state = NotStarted;
    QTimer *m_timer = nullptr;
};
