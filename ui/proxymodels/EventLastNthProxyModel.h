#pragma once

#include "EventSortingProxyModel.h"

namespace ProxyModels {

// The adapter's lastNthCount newest rows of the event list (by list position), under the
// severity filter; re-filtered on every insertion or removal in the list. Shows nothing over a
// source that is not the event list.
class EventLastNthProxyModel : public EventSortingProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int lastNthCount READ lastNthCount WRITE setLastNthCount NOTIFY lastNthCountChanged)

public:
    explicit EventLastNthProxyModel(QObject *parent = nullptr);
    ~EventLastNthProxyModel() override;

    int lastNthCount() const;
    void setLastNthCount(int lastNthCount);

    // Tells the views to read the elapsed-time texts of every row again.
    Q_INVOKABLE void updateElapsedTime();

signals:
    void lastNthCountChanged(int role);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void followSource();

    int m_lastNthCount = 10;
};

} // namespace ProxyModels
