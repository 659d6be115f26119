#pragma once

#include <QObject>

class QTimer;

namespace Helpers {

// Watches whether the current adapter's alarm buzzer sounds: reads the adapter's Buzzer record
// every interval (5000 ms), whenever the current adapter changes and after every event poll,
// and mutes it on request. Only an adapter that supports an audible alarm and has it switched
// on is asked. enabled is QML's switch for its alarm notice and gates nothing here.
// GUI thread only.
class AdapterBuzzerRingStatusDetectionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool buzzerRingingNow READ buzzerRingingNow NOTIFY buzzerRingingNowChanged)

public:
    static constexpr int DefaultIntervalMs = 5000;

    explicit AdapterBuzzerRingStatusDetectionHelper(QObject *parent = nullptr);
    ~AdapterBuzzerRingStatusDetectionHelper() override;

    bool enabled() const;
    void setEnabled(bool enabled);
    bool buzzerRingingNow() const;
    // The period of the refresh; the timer restarts with it.
    int interval() const;
    void setInterval(int ms);

    // Sends the buzzer-off request, then refreshes the current adapter row.
    Q_INVOKABLE void muteAlarm();
    // Restarts the period and refreshes.
    Q_INVOKABLE void updateStatus();

signals:
    void enabledChanged();
    // Emitted on every refresh, whether or not the value changed.
    void buzzerRingingNowChanged();

private slots:
    void forceUpdate();
    // Sets enabled and refreshes, only when enabled was false.
    void activateAndForceUpdate();

private:
    bool m_enabled = true;
    bool m_buzzerRingingNow = false;
    QTimer *m_timer;
};

} // namespace Helpers
