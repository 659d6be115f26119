#pragma once

#include "AbstractListModel.h"
#include "ActionData.h"
#include "EventItem.h"
#include "PackageVDItem.h"
#include "QMLSingletonPattern.h"

#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class PackageVDListModelPrivate;
template <typename Model, typename Row>
class CurrentRowList;

// The arrays of the selected adapter and the current one (kept across fetches by array id).
// Refreshes single rows or the whole list on array, disk and forced-update events and turns array
// events into usage records. GUI thread only; the destructor does not call the Bridge front.
class PackageVDListModel
    : public AbstractListModel
    , public QMLSingletonPattern<PackageVDListModel>
{
    Q_OBJECT
    Q_PROPERTY(Models::PackageVDItem *currentItem READ currentItem NOTIFY currentItemChanged)
    // False while the device gives no answer for the list (shown as not read, never as empty):
    // there are no rows then. True before the first fetch.
    Q_PROPERTY(bool readable READ readable NOTIFY readableChanged)

public:
    explicit PackageVDListModel(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);
    ~PackageVDListModel() override;

    PackageVDItem *currentItem() const;
    bool readable() const;
    PackageVDItem::Ptr &currentItemPtr();
    const QVector<PackageVDItem::Ptr> &items() const;

    Q_INVOKABLE bool fetchAll();
    // Fetches the whole list again where the last fetch could not read it (at each event poll);
    // false where it was read.
    Q_INVOKABLE bool fetchIfNotRead();
    Q_INVOKABLE bool extendItem(int modelIndex);
    Q_INVOKABLE bool extendCurrentItem();
    Q_INVOKABLE QStringList arrayNameList() const;
    Q_INVOKABLE bool checkUnique(const QString &arrayName) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentItemChanged(PackageVDItem::Ptr item);
    void readableChanged();
    // Emitted four times per array event list: created, deleted, modified, alert records.
    void telemetryRecordFound(std::vector<Telemetry::ActionData::Ptr> data);
    void extendCurrentItemSignal();

public slots:
    void vdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                             bool firstFetchForCurrentAdapter);
    void hdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                             bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                              bool firstFetchForCurrentAdapter);

private:
    using Rows = CurrentRowList<PackageVDListModel, PackageVDItem>;
    friend Rows;

    PackageVDListModelPrivate *d() const;
    std::optional<QVector<PackageVDItem::Ptr>> fetchItems() const;
    bool refreshItem(const PackageVDItem::Ptr &item, bool *changed = nullptr) const;
};

} // namespace Models
