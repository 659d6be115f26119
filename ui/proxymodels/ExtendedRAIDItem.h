#pragma once

#include "SimpleRAIDItem.h"

namespace ProxyModels {

// One RAID level that the chosen disks can form, with the capacity split the device reports
// (passed through in the unit of its answer) and what the wizard may offer with it.
class ExtendedRAIDItem : public SimpleRAIDItem
{
    Q_OBJECT
    Q_PROPERTY(qulonglong availableSize READ availableSize WRITE setAvailableSize NOTIFY
                       availableSizeChanged)
    Q_PROPERTY(qulonglong mirrorSize READ mirrorSize WRITE setMirrorSize NOTIFY mirrorSizeChanged)
    Q_PROPERTY(qulonglong paritySize READ paritySize WRITE setParitySize NOTIFY paritySizeChanged)
    Q_PROPERTY(bool spareEnabled READ spareEnabled WRITE setSpareEnabled NOTIFY spareEnabledChanged)
    Q_PROPERTY(bool initializationEnabled READ initializationEnabled WRITE setInitializationEnabled
                       NOTIFY initializationEnabledChanged)

public:
    explicit ExtendedRAIDItem(QObject *parent = nullptr);

    qulonglong availableSize() const;
    void setAvailableSize(qulonglong size);
    qulonglong mirrorSize() const;
    void setMirrorSize(qulonglong size);
    qulonglong paritySize() const;
    void setParitySize(qulonglong size);
    bool spareEnabled() const;
    void setSpareEnabled(bool enabled);
    bool initializationEnabled() const;
    void setInitializationEnabled(bool enabled);

signals:
    void availableSizeChanged();
    void mirrorSizeChanged();
    void paritySizeChanged();
    void spareEnabledChanged();
    void initializationEnabledChanged();

private:
    qulonglong m_availableSize = 0;
    qulonglong m_mirrorSize = 0;
    qulonglong m_paritySize = 0;
    bool m_spareEnabled = false;
    bool m_initializationEnabled = false;
};

} // namespace ProxyModels
