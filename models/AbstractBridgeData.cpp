/*
 * Public side of a record: the constructor links the private object back to its owner, and the
 * later calls pass through to it.
 */
#include "AbstractBridgeData.h"

#include "AbstractBridgeDataPrivate.h"

namespace Models {

AbstractBridgeData::AbstractBridgeData(std::unique_ptr<AbstractBridgeDataPrivate> d)
    : m_d(std::move(d))
{
    // Dereferenced unchecked, so the private passed in must not be null.
    m_d->q = this;
}

AbstractBridgeData::~AbstractBridgeData() = default;

bool AbstractBridgeData::parseXml(const QString &xml)
{
    m_d->rawXml = xml;
    return m_d->parseXml(xml);
}

QString AbstractBridgeData::rawXml() const
{
    return m_d->rawXml;
}

bool AbstractBridgeData::serialize(QDataStream &stream) const
{
    return m_d->serialize(stream);
}

bool AbstractBridgeData::deserialize(QDataStream &stream)
{
    return m_d->deserialize(stream);
}

} // namespace Models
