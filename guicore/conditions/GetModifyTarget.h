#pragma once

#include "AbstractCondition.h"
#include "EnumTypes.h"

#include <QList>

namespace Conditions {

class GetModifyTargetPrivate;

// Asks a native enclosure whether the array ID can be changed to the RAID level, and what it
// would yield: sizes in bytes (the answer's KiB multiplied by 1024), the disks it would use and
// their capacities. An invalid request gives an empty text without a log line. Used from the
// program's own code only.
class GetModifyTarget : public AbstractCondition
{
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType RAID READ RAID WRITE setRAID NOTIFY RAIDChanged)
    Q_PROPERTY(bool acceptable READ acceptable NOTIFY acceptableChanged)
    Q_PROPERTY(qulonglong available READ available NOTIFY availableChanged)
    Q_PROPERTY(qulonglong backup READ backup NOTIFY backupChanged)
    Q_PROPERTY(qulonglong unused READ unused NOTIFY unusedChanged)
    Q_PROPERTY(QList<int> diskList READ diskList NOTIFY diskListChanged)
    Q_PROPERTY(QList<quint64> capacityList READ capacityList NOTIFY capacityListChanged)

public:
    explicit GetModifyTarget(QObject *parent = nullptr);

    int ID() const;
    void setID(int id);
    EnumTypes::RAIDType RAID() const;
    void setRAID(EnumTypes::RAIDType raid);
    bool acceptable() const;
    qulonglong available() const;
    qulonglong backup() const;
    qulonglong unused() const;
    QList<int> diskList() const;
    QList<quint64> capacityList() const;

signals:
    void idChanged();
    void RAIDChanged();
    void acceptableChanged();
    void availableChanged();
    void backupChanged();
    void unusedChanged();
    void diskListChanged();
    void capacityListChanged();

private:
    Q_DECLARE_PRIVATE(GetModifyTarget)
};

} // namespace Conditions
