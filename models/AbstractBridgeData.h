#pragma once

#include <QString>

#include <memory>

class QDataStream;

namespace Models {

class AbstractBridgeDataPrivate;

// Second base of every record (after QObject): owns the record's private, where all fields live,
// and forwards the reading and storing operations to it. Records live on the GUI thread.
class AbstractBridgeData
{
public:
    virtual ~AbstractBridgeData();
    AbstractBridgeData(const AbstractBridgeData &) = delete;
    AbstractBridgeData &operator=(const AbstractBridgeData &) = delete;

    // Keeps xml as rawXml (on every call, whatever the outcome), then reads the fields from the
    // element's text. False when the text is not well-formed or names another element; the
    // fields are then unchanged.
    bool parseXml(const QString &xml);
    QString rawXml() const;

    // The stored form, in the byte order and version set on the stream by the caller. serialize
    // is false on a write failure. deserialize commits only a complete record: on any failure it
    // returns false, leaves every field unchanged and the stream status tells why. Records
    // without a stored form write and read nothing and return false.
    bool serialize(QDataStream &stream) const;
    bool deserialize(QDataStream &stream);

protected:
    explicit AbstractBridgeData(std::unique_ptr<AbstractBridgeDataPrivate> d);
    AbstractBridgeDataPrivate *bridgeData() const { return m_d.get(); }

private:
    std::unique_ptr<AbstractBridgeDataPrivate> m_d;
};

} // namespace Models
