#pragma once

#include "QMLSingletonPattern.h"

#include <QObject>
#include <QStringList>

class QJSEngine;
class QQmlEngine;
class QTimer;

// Polls the selected adapter's events through Bridge::getEvent every 5000 ms and whenever
// asked, splits the Events document into its Event elements and emits them grouped by class in
// ascending class order, then all of them through rawEventsReceived. Events without a class are
// dropped; classes without a signal of their own appear in rawEventsReceived only. Every read
// restarts the timer, so the next periodic read comes a full interval after the latest one.
// Every read ends with `polled`, whatever it found, for what is read again at each poll.
// GUI thread only; the periodic and signal-requested reads arrive through queued connections.
class NotificationReceiver
    : public QObject
    , public QMLSingletonPattern<NotificationReceiver>
{
    Q_OBJECT

public:
    explicit NotificationReceiver(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);
    ~NotificationReceiver() override;

signals:
    void rawAdapterEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawVDEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawHDEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawFlashEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawMiscEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawOEMEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawInternalBridgeEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void rawInternalForceUpdateEventsReceived(const QStringList &lst,
                                              bool firstFetchForCurrentAdapter);
    void rawEventsReceived(const QStringList &lst, bool firstFetchForCurrentAdapter);
    void polled();
    void fetchAllEventsSignal(bool firstFetchForCurrentAdapter = false);
    void setFetchEventIntervalSignal(int interval);

public slots:
    // Restarts the timer and reads as the first read for the newly selected adapter.
    void newAdapterSelected();
    // Starts the timer and reads as the first read for the current adapter.
    void init();
    bool restartFetchTimer();
    // Restarts the timer and reads; true when the read found events.
    bool fetchAllEvents(bool firstFetchForCurrentAdapter = false);
    // Interval in milliseconds; a running timer restarts with it.
    void setFetchEventInterval(int interval);

private:
    bool read(bool firstFetchForCurrentAdapter);
    void emitClass(int evtClass, const QStringList &events, bool firstFetchForCurrentAdapter);

    QTimer *m_timer;
};
