/*
 * Exposes a percentage and an answer code as notifying properties, while the values themselves
 * live in a private object handed to the base class and reached through d().
 */
#pragma once

#include "AbstractBridgeData.h"
#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class UpdateProcessBridgeDataPrivate;

// The progress of a firmware upload from the "UpdateProcess" element. It has no stored form.
class UpdateProcessBridgeData
    : public QObject
    , public AbstractBridgeData
{
    Q_OBJECT
    Q_PROPERTY(int percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
    Q_PROPERTY(EnumTypes::ErrorType lastRet READ lastRet WRITE setLastRet NOTIFY lastRetChanged)

public:
    explicit UpdateProcessBridgeData(QObject *parent = nullptr);

    int percentage() const;
    void setPercentage(int value);
    EnumTypes::ErrorType lastRet() const;
    void setLastRet(EnumTypes::ErrorType value);

signals:
    void percentageChanged();
    void lastRetChanged();

protected:
    // For derived classes that bring an extended private object; its type must derive from
    // UpdateProcessBridgeDataPrivate, as d() relies on that.
    UpdateProcessBridgeData(std::unique_ptr<UpdateProcessBridgeDataPrivate> d, QObject *parent);

private:
    UpdateProcessBridgeDataPrivate *d() const;
};

} // namespace Models
