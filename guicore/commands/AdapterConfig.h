/*
 * Declares a command object whose settings can be bound from QML or set from C++. Each property
 * has a getter, a setter and a change signal that carries the new value, while the values
 * themselves sit in AdapterConfigPrivate. The inherited toXml() reads them from there, so the
 * setters for a request must have run before it is sent.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

// Only named here; it is defined in the source file, so its fields can change without touching
// users of this header.
class AdapterConfigPrivate;

// Adapter settings: five background-task speeds (all must be set), automatic rebuild, SMART
// polling, alarm and alias. serialNo is kept but never written, so the serial is never sent.
class AdapterConfig : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int syncSpeed READ syncSpeed WRITE setSyncSpeed NOTIFY syncSpeedChanged)
    Q_PROPERTY(int initSpeed READ initSpeed WRITE setInitSpeed NOTIFY initSpeedChanged)
    Q_PROPERTY(int rebuildSpeed READ rebuildSpeed WRITE setRebuildSpeed NOTIFY rebuildSpeedChanged)
    Q_PROPERTY(int migrateSpeed READ migrateSpeed WRITE setMigrateSpeed NOTIFY migrateSpeedChanged)
    Q_PROPERTY(int diskCheckSpeed READ diskCheckSpeed WRITE setDiskCheckSpeed NOTIFY
                       diskCheckSpeedChanged)
    Q_PROPERTY(bool autoRebuild READ autoRebuild WRITE setAutoRebuild NOTIFY autoRebuildChanged)
    Q_PROPERTY(bool smartPoll READ smartPoll WRITE setSmartPoll NOTIFY smartPollChanged)
    Q_PROPERTY(bool alarmOn READ alarmOn WRITE setAlarmOn NOTIFY alarmOnChanged)
    Q_PROPERTY(QString alias READ alias WRITE setAlias NOTIFY aliasChanged)
    Q_PROPERTY(QString serialNo READ serialNo WRITE setSerialNo NOTIFY serialNoChanged)

public:
    explicit AdapterConfig(QObject *parent = nullptr);

    int syncSpeed() const;
    void setSyncSpeed(int syncSpeed);
    int initSpeed() const;
    void setInitSpeed(int initSpeed);
    int rebuildSpeed() const;
    void setRebuildSpeed(int rebuildSpeed);
    int migrateSpeed() const;
    void setMigrateSpeed(int migrateSpeed);
    int diskCheckSpeed() const;
    void setDiskCheckSpeed(int diskCheckSpeed);
    bool autoRebuild() const;
    void setAutoRebuild(bool autoRebuild);
    bool smartPoll() const;
    void setSmartPoll(bool smartPoll);
    bool alarmOn() const;
    void setAlarmOn(bool alarmOn);
    QString alias() const;
    void setAlias(const QString &alias);
    QString serialNo() const;
    void setSerialNo(const QString &serialNo);

signals:
    // Emitted only when a setter is given a different value, after that value is stored.
    void syncSpeedChanged(int value);
    void initSpeedChanged(int value);
    void rebuildSpeedChanged(int value);
    void migrateSpeedChanged(int value);
    void diskCheckSpeedChanged(int value);
    void autoRebuildChanged(bool value);
    void smartPollChanged(bool value);
    void alarmOnChanged(bool value);
    void aliasChanged(const QString &value);
    void serialNoChanged(const QString &value);

private:
    // Gives the Q_D macro a d_func() that casts the inherited d_ptr to AdapterConfigPrivate
    // without a check, so the constructor must pass that type to the base.
    Q_DECLARE_PRIVATE(AdapterConfig)
};

} // namespace Commands
