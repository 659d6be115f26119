/*
 * Stores the current items as smart pointers, while the getters lend out raw ones. A borrowed
 * pointer is null until an item is set, and the matching setter may end its life unless another
 * owner holds the item.
 */
#include "CurrentItemsAggregator.h"

#include <QDebug>

namespace ProxyModels {

CurrentItemsAggregator::CurrentItemsAggregator(QObject *parent)
    : QObject(parent)
{}

CurrentItemsAggregator::~CurrentItemsAggregator() = default;

Models::AdapterItem *CurrentItemsAggregator::currentAdapterItem() const
{
    return m_adapter.get();
}

Models::PackageVDItem *CurrentItemsAggregator::currentPackageVDItem() const
{
    return m_packageVD.get();
}

Models::PDItem *CurrentItemsAggregator::currentPDItem() const
{
    return m_pd.get();
}

void CurrentItemsAggregator::registerDependent(CurrentItemsAggregator *aggregator,
                                               QObject *dependent)
{
    if (!aggregator || !dependent)
        return;
    // With the dependent as context object, Qt drops the connection when the dependent dies first,
    // so the lambda does not run with a dangling pointer.
    connect(aggregator, &QObject::destroyed, dependent, [dependent] {
        qCritical() << "Possible side effects affected!" << dependent << "lost items aggregator!"
                    << dependent << "must be destroyed before Aggregator!";
    });
}

void CurrentItemsAggregator::setCurrentAdapterItemPtr(Models::AdapterItem::Ptr v)
{
    m_adapter = std::move(v);
    // The member is emitted because v has been moved from; a directly connected slot calling the
    // getter already sees the new item.
    emit currentAdapterItemChanged(m_adapter);
}

void CurrentItemsAggregator::setCurrentPackageVDItemPtr(Models::PackageVDItem::Ptr v)
{
    m_packageVD = std::move(v);
    emit currentPackageVDItemChanged(m_packageVD);
}

void CurrentItemsAggregator::setCurrentPDItemItemPtr(Models::PDItem::Ptr v)
{
    m_pd = std::move(v);
    emit currentPDItemChanged(m_pd);
}

} // namespace ProxyModels
