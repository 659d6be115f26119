/*
 * Keeps the adapter settings in a private part and writes them out as an AdapterConfig document.
 * Each setter changes one field and announces it; nothing is checked until toXml() runs, when
 * writeRequest asks isValid() and yields an empty text if a speed is unset. The setters can be
 * called in any order, and the same object can be changed and written again, as toXml() alters
 * nothing.
 */
#include "AdapterConfig.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class AdapterConfigPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    // A negative speed means unset. All five start so, which keeps a command that nobody filled
    // from being written.
    int syncSpeed = -1;
    int initSpeed = -1;
    int rebuildSpeed = -1;
    int migrateSpeed = -1;
    int diskCheckSpeed = -1;
    // The flags have no unset state: one that was never assigned goes out as false and does not
    // hold the request back.
    bool autoRebuild = false;
    bool smartPoll = false;
    bool alarmOn = false;
    // May stay empty: isValid() does not look at it, and toXml() passes it on either way.
    QString alias;
    QString serialNo;
};

bool AdapterConfigPrivate::isValid() const
{
    // Zero is a set value. With four speeds at 0 and diskCheckSpeed still at -1 the result is
    // false, and no document comes out.
    return syncSpeed >= 0 && initSpeed >= 0 && rebuildSpeed >= 0 && migrateSpeed >= 0 &&
           diskCheckSpeed >= 0;
}

QString AdapterConfigPrivate::toXml() const
{
    // The elements go in alphabetical order of their names, except Alias, which comes last. A new
    // setting needs a line here as well as its field, or it never reaches the document.
    return writeRequest(QStringLiteral("AdapterConfig"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("AlarmOn"), QVariant(alarmOn));
        XmlRequestWriter::writeValue(writer, QStringLiteral("AutoRebuild"), QVariant(autoRebuild));
        XmlRequestWriter::writeValue(writer, QStringLiteral("DiskCheckSpeed"),
                                     QVariant(diskCheckSpeed));
        XmlRequestWriter::writeValue(writer, QStringLiteral("InitSpeed"), QVariant(initSpeed));
        XmlRequestWriter::writeValue(writer, QStringLiteral("MigrateSpeed"),
                                     QVariant(migrateSpeed));
        XmlRequestWriter::writeValue(writer, QStringLiteral("RebuildSpeed"),
                                     QVariant(rebuildSpeed));
        XmlRequestWriter::writeValue(writer, QStringLiteral("SMARTPoll"), QVariant(smartPoll));
        XmlRequestWriter::writeValue(writer, QStringLiteral("SyncSpeed"), QVariant(syncSpeed));
        XmlRequestWriter::writeValue(writer, QStringLiteral("Alias"), QVariant(alias));
    });
}

// Hands the base an AdapterConfigPrivate; the Q_D casts below rely on d_ptr holding that type.
AdapterConfig::AdapterConfig(QObject *parent)
    : AbstractCommand(std::make_unique<AdapterConfigPrivate>(), parent)
{}

int AdapterConfig::syncSpeed() const
{
    Q_D(const AdapterConfig);
    return d->syncSpeed;
}

void AdapterConfig::setSyncSpeed(int syncSpeed)
{
    Q_D(AdapterConfig);
    // Returning on an equal value keeps the signal for real changes, which stops two properties
    // bound to each other from setting one another endlessly. The other setters do the same.
    if (d->syncSpeed == syncSpeed)
        return;
    // Stored before the signal, so a slot that calls syncSpeed() gets the new value.
    d->syncSpeed = syncSpeed;
    emit syncSpeedChanged(syncSpeed);
}

int AdapterConfig::initSpeed() const
{
    Q_D(const AdapterConfig);
    return d->initSpeed;
}

void AdapterConfig::setInitSpeed(int initSpeed)
{
    Q_D(AdapterConfig);
    if (d->initSpeed == initSpeed)
        return;
    d->initSpeed = initSpeed;
    emit initSpeedChanged(initSpeed);
}

int AdapterConfig::rebuildSpeed() const
{
    Q_D(const AdapterConfig);
    return d->rebuildSpeed;
}

void AdapterConfig::setRebuildSpeed(int rebuildSpeed)
{
    Q_D(AdapterConfig);
    if (d->rebuildSpeed == rebuildSpeed)
        return;
    d->rebuildSpeed = rebuildSpeed;
    emit rebuildSpeedChanged(rebuildSpeed);
}

int AdapterConfig::migrateSpeed() const
{
    Q_D(const AdapterConfig);
    return d->migrateSpeed;
}

void AdapterConfig::setMigrateSpeed(int migrateSpeed)
{
    Q_D(AdapterConfig);
    if (d->migrateSpeed == migrateSpeed)
        return;
    d->migrateSpeed = migrateSpeed;
    emit migrateSpeedChanged(migrateSpeed);
}

int AdapterConfig::diskCheckSpeed() const
{
    Q_D(const AdapterConfig);
    return d->diskCheckSpeed;
}

void AdapterConfig::setDiskCheckSpeed(int diskCheckSpeed)
{
    Q_D(AdapterConfig);
    if (d->diskCheckSpeed == diskCheckSpeed)
        return;
    d->diskCheckSpeed = diskCheckSpeed;
    emit diskCheckSpeedChanged(diskCheckSpeed);
}

bool AdapterConfig::autoRebuild() const
{
    Q_D(const AdapterConfig);
    return d->autoRebuild;
}

void AdapterConfig::setAutoRebuild(bool autoRebuild)
{
    Q_D(AdapterConfig);
    if (d->autoRebuild == autoRebuild)
        return;
    d->autoRebuild = autoRebuild;
    emit autoRebuildChanged(autoRebuild);
}

bool AdapterConfig::smartPoll() const
{
    Q_D(const AdapterConfig);
    return d->smartPoll;
}

void AdapterConfig::setSmartPoll(bool smartPoll)
{
    Q_D(AdapterConfig);
    if (d->smartPoll == smartPoll)
        return;
    d->smartPoll = smartPoll;
    emit smartPollChanged(smartPoll);
}

bool AdapterConfig::alarmOn() const
{
    Q_D(const AdapterConfig);
    return d->alarmOn;
}

void AdapterConfig::setAlarmOn(bool alarmOn)
{
    Q_D(AdapterConfig);
    if (d->alarmOn == alarmOn)
        return;
    d->alarmOn = alarmOn;
    emit alarmOnChanged(alarmOn);
}

QString AdapterConfig::alias() const
{
    Q_D(const AdapterConfig);
    return d->alias;
}

void AdapterConfig::setAlias(const QString &alias)
{
    Q_D(AdapterConfig);
    if (d->alias == alias)
        return;
    d->alias = alias;
    emit aliasChanged(alias);
}

QString AdapterConfig::serialNo() const
{
    Q_D(const AdapterConfig);
    return d->serialNo;
}

void AdapterConfig::setSerialNo(const QString &serialNo)
{
    Q_D(AdapterConfig);
    if (d->serialNo == serialNo)
        return;
    d->serialNo = serialNo;
    emit serialNoChanged(serialNo);
}

} // namespace Commands
