#pragma once

#include <QElapsedTimer>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <map>
#include <memory>
#include <string>

namespace Nolva::Sim {
class SimHidBus;
class SimHidLegendEnclosure;
class SimTwoBayEnclosure;
} // namespace Nolva::Sim

// The "NolvaSim" singleton (module "NolvaTest" 1.0), registered only in the runner's simulated
// mode: the test controls of the simulated controller and of the HID enclosures the program
// runs on. Controller members take the adapter's current id (its number on the controller);
// enclosure members take the enclosure's bus path, HID serial number, unit serial (HID-legend)
// or bridge serial (two-bay). Each returns false when the target does not exist or the
// simulator refuses. GUI thread only.
class SimControls : public QObject
{
    Q_OBJECT

public:
    explicit SimControls(QObject *parent = nullptr);
    ~SimControls() override;

    // The controller.
    // The next `count` calls of the ZR_* function answer `status`, changing nothing.
    Q_INVOKABLE bool failNext(const QString &function, int status, int count = 1);
    Q_INVOKABLE bool failAlways(const QString &function, int status);
    // Every call of the ZR_* function for this adapter (followed across renumbering) answers
    // `status` until clearFaults.
    Q_INVOKABLE bool failAlwaysOn(int adapterId, const QString &function, int status);
    Q_INVOKABLE void clearFaults();
    // Calls of the ZR_* function since the last clearCallLog.
    Q_INVOKABLE int callCount(const QString &function) const;
    Q_INVOKABLE void clearCallLog();
    // The call log is on from the controller's start until the program's back-end selection
    // turns it off; a test that reads calls() turns it on again.
    Q_INVOKABLE void setCallLogEnabled(bool enabled);
    // The scalar arguments of each logged call of the ZR_* function, oldest first, with the
    // answer appended: [[adapterId, ..., status], ...].
    Q_INVOKABLE QVariantList calls(const QString &function) const;
    // Advances every running task of arrays and disks by `percent`.
    Q_INVOKABLE void tick(int percent = 1);
    Q_INVOKABLE int adapterCount() const;
    // Applied at the controller's next rescan: an adapter object of the scenario format (a
    // JSON text or a map), or the departure of the adapter with this id.
    Q_INVOKABLE bool plugAdapter(const QVariant &adapter);
    Q_INVOKABLE bool unplugAdapter(int adapterId);
    // The controller's next rescan numbers its adapters in this order: each entry is the id an
    // adapter would get from that rescan otherwise, the adapter at order[i] gets id i
    // (SimController::reorderAtRescan).
    Q_INVOKABLE void reorderAdapters(const QVariantList &order);
    // An event of the adapter's log: {"class", "code", "device", "severity" (2),
    // "params" (up to four numbers), "timeStamp"}; its sequence number, 0 when refused.
    Q_INVOKABLE int pushEvent(int adapterId, const QVariantMap &event);
    // Overrides a field of a record ("AdapterInfo", "OemRinging", "LdStatus", "HdInfo", ... as
    // in the scenario's "overrides"), little-endian over `width` bytes.
    Q_INVOKABLE bool patchField(int adapterId, const QString &record, int key, int offset,
                                double value, int width = 1);
    // The buzzer of the adapter rings (or stops), as the enclosure reports it.
    Q_INVOKABLE bool setRinging(int adapterId, bool ringing);
    Q_INVOKABLE bool failWipeOf(int adapterId, int diskId, int status);
    // Firmware flash gates.
    Q_INVOKABLE void holdFlashBefore(int page);
    Q_INVOKABLE void releaseFlash();
    Q_INVOKABLE void refuseFlashPage(int page, int status);
    // Writes a firmware image file of `size` bytes with the version [a, b, c, d] for the
    // adapter's own device id, or for `deviceId` when it is not negative.
    Q_INVOKABLE bool writeFirmwareImage(int adapterId, const QString &path, int size,
                                        const QVariantList &version, int deviceId = -1);

    // The HID enclosures.
    // Bus paths of every enclosure device, in scenario order.
    Q_INVOKABLE QStringList enclosures() const;
    // {"path", "serialNumber", "family" ("hidlegend", "twobay" or "" before the program first
    // spoke to it), "raidMode", "awaitingButton", "alias", "powerMode" (two-bay), "reattaching"
    // (from a confirmed mode change until its disks arrive), "disks" (their paths)}; empty when
    // unknown.
    Q_INVOKABLE QVariantMap enclosure(const QString &enclosure) const;
    Q_INVOKABLE bool pressButton(const QString &enclosure);
    Q_INVOKABLE bool expireButtonWait(const QString &enclosure);
    // Ends the wait after a confirmed mode change: the new disks arrive now; false when none
    // waits.
    Q_INVOKABLE bool attachDisksNow(const QString &enclosure);
    // From now on a waiting RAID-mode change is confirmed `delayMs` after it starts; a negative
    // delay ends that.
    Q_INVOKABLE bool setAutoPress(const QString &enclosure, int delayMs);
    Q_INVOKABLE bool pullDisk(const QString &enclosure, int bay);
    // disk: {"present" (true), "state" (0), "sectors", "rebuilt", "firmware", "serial", "model"}.
    Q_INVOKABLE bool insertDisk(const QString &enclosure, int bay, const QVariantMap &disk);
    Q_INVOKABLE bool setPowerMode(const QString &enclosure, int mode);
    Q_INVOKABLE bool setFanState(const QString &enclosure, int fan, int state);
    Q_INVOKABLE bool setSensorState(const QString &enclosure, int sensor, int state);
    // Two-bay only.
    Q_INVOKABLE bool setDiskState(const QString &enclosure, int bay, int state);
    Q_INVOKABLE bool setArrayState(const QString &enclosure, int state);
    // The enclosure leaves the bus (its handles fail) or arrives again.
    Q_INVOKABLE bool unplugEnclosure(const QString &enclosure);
    Q_INVOKABLE bool plugEnclosure(const QString &enclosure);

    // Runs the event loop until predicate() returns a true value, at most timeoutMs; false on
    // timeout.
    Q_INVOKABLE bool waitUntil(QJSValue predicate, int timeoutMs = 5000);

private:
    struct Found
    {
        std::string path;
        std::shared_ptr<Nolva::Sim::SimHidLegendEnclosure> legend;
        std::shared_ptr<Nolva::Sim::SimTwoBayEnclosure> twoBay;
    };
    struct AutoPress
    {
        int delayMs = 0;
        QElapsedTimer waiting;
    };

    std::shared_ptr<Nolva::Sim::SimHidBus> bus() const;
    Found find(const QString &enclosure) const;
    void pressWaiting();

    QTimer m_autoPressTimer;
    std::map<std::string, AutoPress> m_autoPress;
};
