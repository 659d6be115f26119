#pragma once

#include "AdapterItem.h"
#include "PDItem.h"
#include "PackageVDItem.h"

#include <QObject>

namespace ProxyModels {

// The one holder of the current adapter, array and disk rows. Each setter stores the row and
// emits its signal on every call, a repeat included. Objects that copy the current adapter
// register as dependents, so that an aggregator destroyed before them is logged. GUI thread.
class CurrentItemsAggregator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Models::AdapterItem *currentAdapterItem READ currentAdapterItem NOTIFY
                       currentAdapterItemChanged)
    Q_PROPERTY(Models::PackageVDItem *currentPackageVDItem READ currentPackageVDItem NOTIFY
                       currentPackageVDItemChanged)
    Q_PROPERTY(Models::PDItem *currentPDItem READ currentPDItem NOTIFY currentPDItemChanged)

public:
    explicit CurrentItemsAggregator(QObject *parent = nullptr);
    ~CurrentItemsAggregator() override;

    Models::AdapterItem *currentAdapterItem() const;
    Models::PackageVDItem *currentPackageVDItem() const;
    Models::PDItem *currentPDItem() const;

    // Logs "Possible side effects affected! <dependent> lost items aggregator! <dependent> must
    // be destroyed before Aggregator!" (critical) when the aggregator dies before the dependent.
    static void registerDependent(CurrentItemsAggregator *aggregator, QObject *dependent);

public slots:
    void setCurrentAdapterItemPtr(Models::AdapterItem::Ptr v);
    void setCurrentPackageVDItemPtr(Models::PackageVDItem::Ptr v);
    void setCurrentPDItemItemPtr(Models::PDItem::Ptr v);

signals:
    void currentAdapterItemChanged(Models::AdapterItem::Ptr);
    void currentPackageVDItemChanged(Models::PackageVDItem::Ptr);
    void currentPDItemChanged(Models::PDItem::Ptr);

private:
    Models::AdapterItem::Ptr m_adapter;
    Models::PackageVDItem::Ptr m_packageVD;
    Models::PDItem::Ptr m_pd;
};

} // namespace ProxyModels
