#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class BuzzerBridgeDataPrivate;

// The state of an adapter's alarm buzzer from the "Buzzer" element of a buzzer answer. It has
// no stored form.
class BuzzerBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(int adapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(bool ringStatus READ ringStatus WRITE setRingStatus NOTIFY ringStatusChanged)

public:
    explicit BuzzerBridgeData(QObject *parent = nullptr);

    int adapterID() const;
    void setAdapterID(int value);
    bool ringStatus() const;
    void setRingStatus(bool value);

signals:
    void adapterIDChanged();
    void ringStatusChanged();

protected:
    BuzzerBridgeData(std::unique_ptr<BuzzerBridgeDataPrivate> d, QObject *parent);

private:
    BuzzerBridgeDataPrivate *d() const;
};

} // namespace Models
