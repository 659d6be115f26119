#pragma once

#include "AbstractListModel.h"
#include "BackgroundTaskItem.h"
#include "EnumTypes.h"
#include "EventItem.h"

#include <QVector>

namespace Models {

class AdapterListModel;
class BackgroundTaskListModelPrivate;
class PackageVDListModel;
class PDListModel;

// The background activities of the selected adapter's arrays and disks, read from the array and
// disk lists' rows; finished activities stay with their outcome until the user removes them. Has
// no bridge query of its own; control commands go through the Bridge front. GUI thread only.
class BackgroundTaskListModel : public AbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int abortedStatusCount READ abortedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int autoPausedStatusCount READ autoPausedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int failedStatusCount READ failedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int pausedStatusCount READ pausedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int readyStatusCount READ readyStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int runningStatusCount READ runningStatusCount NOTIFY jobCountChanged)

public:
    explicit BackgroundTaskListModel(QObject *parent = nullptr);
    ~BackgroundTaskListModel() override;

    int abortedStatusCount() const;
    int autoPausedStatusCount() const;
    int failedStatusCount() const;
    int pausedStatusCount() const;
    int readyStatusCount() const;
    int runningStatusCount() const;

    const QVector<BackgroundTaskItem::Ptr> &items() const;

    Q_INVOKABLE bool abort(int modelIndex);
    Q_INVOKABLE bool pause(int modelIndex);
    Q_INVOKABLE bool restart(int modelIndex);
    Q_INVOKABLE bool resume(int modelIndex);
    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE bool fetchAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Running and paused rows of the range are aborted first. A row below 0 or not below the
    // count, a range beyond the rows, or a count below 1 removes nothing and gives false.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

signals:
    void jobCountChanged();

public slots:
    bool initExternalConnections(const Models::AdapterListModel *adapterListModel,
                                 const Models::PackageVDListModel *packageVDListModel,
                                 const Models::PDListModel *pdListModel);
    void eventDataListReceived(const QVector<EventItem::Ptr> &eventDataList,
                               bool firstFetchForCurrentAdapter);

private:
    BackgroundTaskListModelPrivate *d() const;
    void rebuildTasks();
    void clearForNewAdapter();
    bool autoPauseTasks(bool force);
    void markVanishedTasks();
    bool applyTaskEvents(const QVector<EventItem::Ptr> &events);
    bool sendControl(int modelIndex, EnumTypes::BGAControlType control);
    int matchingRow(const BackgroundTaskItem &candidate) const;
    int countStatus(EnumTypes::BGAStatusType status) const;
    void rowChanged(int row);
};

} // namespace Models
