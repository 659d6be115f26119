#pragma once

#include "AdapterBridgeData.h"

#include <memory>

namespace Models {

class AdapterItemPrivate;

// One row of the adapter list: the adapter record with the name the pages show, the number that
// tells apart adapters of the same name, and one support flag per feature. GUI thread only.
class AdapterItem : public AdapterBridgeData
{
    Q_OBJECT
    Q_PROPERTY(QString subDeviceCurrentName READ subDeviceCurrentName NOTIFY
                       subDeviceCurrentNameChanged)
    Q_PROPERTY(int subDeviceCurrentNamePostfix READ subDeviceCurrentNamePostfix WRITE
                       setSubDeviceCurrentNamePostfix NOTIFY subDeviceCurrentNamePostfixChanged)
    Q_PROPERTY(bool supportAlias READ supportAlias NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportAudibleAlarm READ supportAudibleAlarm NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportAutoRebuild READ supportAutoRebuild NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportIdentify READ supportIdentify NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportLowPowerMode READ supportLowPowerMode NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMute READ supportMute NOTIFY helperStatusChanged)
    Q_PROPERTY(
            bool supportNXPFirmwareUpdate READ supportNXPFirmwareUpdate NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportPerformanceControl READ supportPerformanceControl NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(bool supportRAIDFirmwareUpdate READ supportRAIDFirmwareUpdate NOTIFY
                       helperStatusChanged)
    Q_PROPERTY(bool supportSMARTStatus READ supportSMARTStatus NOTIFY helperStatusChanged)
    Q_PROPERTY(
            bool supportUSBConnectionType READ supportUSBConnectionType NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportEncryption READ supportEncryption NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportOEMCommandImmediatelyExecuting READ supportOEMCommandImmediatelyExecuting
                       NOTIFY helperStatusChanged)
    // AdapterBridgeData::alike.
    Q_PROPERTY(bool alike READ alike NOTIFY alikeChanged)
    // AdapterBridgeData::held.
    Q_PROPERTY(bool held READ held NOTIFY heldChanged)

public:
    using Ptr = std::shared_ptr<AdapterItem>;

    explicit AdapterItem(QObject *parent = nullptr);

    // A new row (owned by the caller) with the source's parent and a copy of every field of its
    // private: the record's fields, features, rawXml and the duplicate-name number. Null for a
    // null source.
    static AdapterItem *clone(const AdapterItem *source);

    // alias when it is not empty, otherwise the product name.
    QString subDeviceCurrentName() const;
    int subDeviceCurrentNamePostfix() const;
    void setSubDeviceCurrentNamePostfix(int value);

    bool supportAlias() const;
    bool supportAudibleAlarm() const;
    bool supportAutoRebuild() const;
    bool supportIdentify() const;
    bool supportLowPowerMode() const;
    bool supportMute() const;
    bool supportNXPFirmwareUpdate() const;
    bool supportPerformanceControl() const;
    bool supportRAIDFirmwareUpdate() const;
    bool supportSMARTStatus() const;
    bool supportUSBConnectionType() const;
    bool supportEncryption() const;
    bool supportOEMCommandImmediatelyExecuting() const;

signals:
    void descriptionChanged();
    void subDeviceCurrentNameChanged();
    void subDeviceCurrentNamePostfixChanged();
    void helperStatusChanged();

protected:
    AdapterItem(std::unique_ptr<AdapterItemPrivate> d, QObject *parent);

private:
    AdapterItemPrivate *d() const;
};

} // namespace Models
