#pragma once

#include "EnumTypes.h"

#include <QList>
#include <QObject>
#include <QObjectList>
#include <QStringList>

#include <memory>

namespace ProxyModels {

class CreateArrayWizardProxyModelPrivate;

// What the create-array wizard may build on the current adapter: its RAID levels, stripe sizes,
// disk-cache and initialization choices and disks, and, for a disk selection, the levels the
// device can form with their capacities (asked synchronously through GetCreateTarget).
//
// supportRAIDMode and availablePD are rebuilt on every read; the objects of the previous read
// are released with deleteLater, so a caller copies what it needs before the event loop turns
// and never keeps a returned list in a view. The model owns every object of its lists; the
// copies from availableSparePD belong to the caller. GUI thread only.
class CreateArrayWizardProxyModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList supportStripeSize READ supportStripeSize CONSTANT)
    Q_PROPERTY(QObjectList supportRAIDMode READ supportRAIDMode)
    Q_PROPERTY(QObjectList calculateRAIDList READ calculateRAIDList)
    Q_PROPERTY(QStringList supportPDCache READ supportPDCache CONSTANT)
    Q_PROPERTY(QStringList supportInit READ supportInit CONSTANT)
    Q_PROPERTY(QObjectList availablePD READ availablePD)

public:
    explicit CreateArrayWizardProxyModel(QObject *parent = nullptr);
    ~CreateArrayWizardProxyModel() override;

    QStringList supportStripeSize() const;
    QObjectList supportRAIDMode();
    QObjectList calculateRAIDList() const;
    QStringList supportPDCache() const;
    QStringList supportInit() const;
    QObjectList availablePD();

    // The value at a position of the matching text list; -1 outside it.
    Q_INVOKABLE EnumTypes::StripeSizeType findStripeSizeById(int idx) const;
    Q_INVOKABLE EnumTypes::RAIDType findRAIDById(int idx) const;
    Q_INVOKABLE EnumTypes::PDCacheType findPDCacheById(int idx) const;
    Q_INVOKABLE EnumTypes::InitType findInitById(int idx) const;

    Q_INVOKABLE void calculateRAIDListForDisks(const QList<int> &diskIdx);
    // New copies, owned by the caller, of the free disks outside diskIdx at least as large as
    // the smallest disk of diskIdx; a QML caller's garbage collector (or destroy()) frees them.
    Q_INVOKABLE QObjectList availableSparePD(const QList<int> &diskIdx) const;

private:
    std::unique_ptr<CreateArrayWizardProxyModelPrivate> d;
};

} // namespace ProxyModels
