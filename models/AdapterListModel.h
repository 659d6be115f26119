#pragma once

#include "AbstractListModel.h"
#include "ActionData.h"
#include "AdapterItem.h"
#include "EventItem.h"
#include "QMLSingletonPattern.h"

#include <QVector>

#include <vector>

class QJSEngine;
class QQmlEngine;
class QTimer;

namespace Models {

class AdapterListModelPrivate;

// The enclosures the device layer reports, one row each, and the current one, which is selected
// in the device layer so that every later array, disk, schedule and event query addresses it.
// Fetched through the Bridge front at start-up, every 300000 ms, on request and after adapter
// plug events; the current adapter is kept across fetches by serial. GUI thread only. The
// destructor does not call the Bridge front.
class AdapterListModel
    : public AbstractListModel
    , public QMLSingletonPattern<AdapterListModel>
{
    Q_OBJECT
    Q_PROPERTY(Models::AdapterItem *currentItem READ currentItem NOTIFY currentItemChanged)

public:
    static constexpr int RefreshIntervalMs = 300000;

    explicit AdapterListModel(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);
    ~AdapterListModel() override;

    AdapterItem *currentItem() const;
    const AdapterItem::Ptr &currentItemPtr() const;
    const QVector<AdapterItem::Ptr> &items() const;
    // The periodic refresh; it stops when the application is about to quit.
    QTimer *refreshTimer() const;

    Q_INVOKABLE bool fetchAll();
    // As fetchAll, for the enclosures of a device family that has just been prepared: they were
    // attached all along, so they are neither announced nor reported as connected.
    bool fetchJoined();
    Q_INVOKABLE bool extendItem(int modelIndex);
    Q_INVOKABLE bool extendItem(const QString &serial);
    Q_INVOKABLE bool extendCurrentItem();
    // Reads the record of the listed enclosure with this key again, as it is now, into its row
    // (signalled as a refresh is; the current row stays current). The row once it holds that
    // record; null where no row has the key or the record cannot be read (the enclosure left, a
    // firmware upload runs).
    AdapterItem::Ptr rereadItem(const QString &serial);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentItemChanged(AdapterItem::Ptr item);
    void newAdapterSelected();
    void newAdapterConnected(QString serial, QString description, QString alias);
    void telemetryRecordFound(std::vector<Telemetry::ActionData::Ptr> data);

public slots:
    void adapterEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                  bool firstFetchForCurrentAdapter);
    void miscEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                               bool firstFetchForCurrentAdapter);
    void oemEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                              bool firstFetchForCurrentAdapter);
    // An adapter update (INTERNAL_FORCE_UPDATE_ADAPTER) reads again the record of each listed
    // enclosure it names, whatever the fetch, and the current one's where it names none.
    void internalForceUpdateEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                              bool firstFetchForCurrentAdapter);
    // Names each adapter plug-in and plug-out event by the alias of its adapter when it has one:
    // the adapter's row, or for an adapter no longer listed the alias its row last had. Must run
    // before the events are described (a direct connection to the event list's signal).
    void nameInternalBridgeEvents(const QVector<EventItem::Ptr> &eventItemList);

private:
    AdapterListModelPrivate *d() const;
    QVector<AdapterItem::Ptr> fetchItems() const;
    // newcomersAreNews: enclosures not listed before are announced and, after the first fetch,
    // reported as connected. The current row is the one whose key is `wanted` when that is
    // listed, else the one holding the current key, else the first; a change of the current
    // enclosure is signalled (newAdapterSelected).
    bool fetch(bool newcomersAreNews, const QString &wanted = QString());
    // Reads the row's single-adapter answer again: true when the device gave a usable one, and
    // `changed` (where given) tells whether it differed from the row's. A failed, empty or
    // childless answer leaves the row as it was.
    bool refreshItem(const AdapterItem::Ptr &item, bool *changed = nullptr) const;
    bool refreshRange(int first, int last);
    void updatePostfixes();
    void reportConnected(const QVector<AdapterItem::Ptr> &newcomers);
};

} // namespace Models
