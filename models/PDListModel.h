#pragma once

#include "AbstractListModel.h"
#include "EventItem.h"
#include "PDItem.h"
#include "QMLSingletonPattern.h"

#include <QList>
#include <QVector>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace Models {

class PDListModelPrivate;
template <typename Model, typename Row>
class CurrentRowList;

// The disks of the selected adapter and the current one (kept across fetches by disk serial).
// Refreshes single rows or the whole list on disk, array and forced-update events and answers the
// spare-size questions of the wizards. GUI thread only; the destructor does not call the Bridge
// front.
class PDListModel
    : public AbstractListModel
    , public QMLSingletonPattern<PDListModel>
{
    Q_OBJECT
    Q_PROPERTY(Models::PDItem *currentItem READ currentItem NOTIFY currentItemChanged)
    // False while the device gives no answer for the list (shown as not read, never as empty):
    // there are no rows then. True before the first fetch.
    Q_PROPERTY(bool readable READ readable NOTIFY readableChanged)

public:
    explicit PDListModel(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr);
    ~PDListModel() override;

    PDItem *currentItem() const;
    bool readable() const;
    PDItem::Ptr &currentItemPtr();
    const QVector<PDItem::Ptr> &items() const;
    // The free disks outside diskIdx at least as large (in whole gigabytes) as the smallest disk
    // of diskIdx, in row order; empty when no row is in diskIdx.
    QVector<PDItem::Ptr> availableSpareItems(const QList<int> &diskIdx) const;

    Q_INVOKABLE bool fetchAll();
    // Fetches the whole list again where the last fetch could not read it (at each event poll);
    // false where it was read.
    Q_INVOKABLE bool fetchIfNotRead();
    Q_INVOKABLE bool extendItem(int modelIndex);
    Q_INVOKABLE bool extendCurrentItem();
    Q_INVOKABLE bool isCurrentPDAvailableAsSpare(const QList<int> &diskIdx) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentItemChanged(PDItem::Ptr item);
    void readableChanged();

public slots:
    void vdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                             bool firstFetchForCurrentAdapter);
    void hdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                             bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                              bool firstFetchForCurrentAdapter);

private:
    using Rows = CurrentRowList<PDListModel, PDItem>;
    friend Rows;

    PDListModelPrivate *d() const;
    std::optional<QVector<PDItem::Ptr>> fetchItems() const;
    bool refreshItem(const PDItem::Ptr &item, bool *changed = nullptr) const;
    quint64 smallestSelected(const QList<int> &diskIdx) const;
};

} // namespace Models
