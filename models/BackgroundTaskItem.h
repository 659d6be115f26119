#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class BackgroundTaskItemPrivate;

// One background activity (initialisation, rebuild, migration, check, media patrol) of an array
// or a disk, read from the array or disk row's element, with its state and what the user may do
// with it. A finished task (ended by an event or by its device's disappearance) is never matched
// to a fresh activity again. GUI thread only.
class BackgroundTaskItem
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(
            EnumTypes::VDBGAType vdBGAType READ vdBGAType WRITE setVdBGAType NOTIFY featureChanged)
    Q_PROPERTY(bool vdTaskType READ vdTaskType WRITE setVdTaskType NOTIFY featureChanged)
    Q_PROPERTY(
            EnumTypes::PDBGAType pdBGAType READ pdBGAType WRITE setPdBGAType NOTIFY featureChanged)
    Q_PROPERTY(bool pdTaskType READ pdTaskType WRITE setPdTaskType NOTIFY featureChanged)
    Q_PROPERTY(QString description READ description NOTIFY featureChanged)
    Q_PROPERTY(int deviceID READ deviceID WRITE setDeviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(int percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
    Q_PROPERTY(EnumTypes::BGAStatusType status READ status WRITE setStatus NOTIFY featureChanged)
    Q_PROPERTY(bool supportBGAControl READ supportBGAControl WRITE setSupportBGAControl NOTIFY
                       supportBGAControlChanged)
    Q_PROPERTY(bool supportBGAPercentage READ supportBGAPercentage WRITE setSupportBGAPercentage
                       NOTIFY supportBGAPercentageChanged)
    Q_PROPERTY(bool supportAbort READ supportAbort NOTIFY featureChanged)
    Q_PROPERTY(bool supportRetry READ supportRetry NOTIFY featureChanged)
    Q_PROPERTY(bool aborted READ aborted NOTIFY featureChanged)
    Q_PROPERTY(bool autoPaused READ autoPaused NOTIFY featureChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY featureChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY featureChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY featureChanged)
    Q_PROPERTY(bool running READ running NOTIFY featureChanged)

public:
    using Ptr = std::shared_ptr<BackgroundTaskItem>;

    explicit BackgroundTaskItem(QObject *parent = nullptr);

    EnumTypes::VDBGAType vdBGAType() const;
    void setVdBGAType(EnumTypes::VDBGAType value);
    bool vdTaskType() const;
    // Also sets pdTaskType to the negation.
    void setVdTaskType(bool value);
    EnumTypes::PDBGAType pdBGAType() const;
    void setPdBGAType(EnumTypes::PDBGAType value);
    bool pdTaskType() const;
    // Also sets vdTaskType to the negation.
    void setPdTaskType(bool value);
    // "%1 [%2]" (activity, array name) or "%1 [HDD %2]" (activity, disk id); empty otherwise.
    QString description() const;
    int deviceID() const;
    void setDeviceID(int value);
    int percentage() const;
    void setPercentage(int value);
    EnumTypes::BGAStatusType status() const;
    // A change to ready also shows 100 %.
    void setStatus(EnumTypes::BGAStatusType value);
    bool supportBGAControl() const;
    void setSupportBGAControl(bool value);
    bool supportBGAPercentage() const;
    void setSupportBGAPercentage(bool value);
    bool supportAbort() const;
    bool supportRetry() const;
    bool aborted() const;
    bool autoPaused() const;
    bool failed() const;
    bool paused() const;
    bool ready() const;
    bool running() const;

    bool taskFinished() const;
    void setTaskFinished(bool value);
    bool deviceGone() const;
    void setDeviceGone(bool value);

signals:
    int deviceIDChanged();
    void featureChanged();
    void percentageChanged();
    void supportBGAControlChanged();
    void supportBGAPercentageChanged();

private:
    BackgroundTaskItemPrivate *d() const;
};

} // namespace Models
