#pragma once

#include "AbstractSortFilterProxyModel.h"

#include <QString>
#include <QUrl>

namespace Models {
class EventListModel;
}

namespace ProxyModels {

// The events of one adapter, filtered by severity class (information 0 to 2, warning 3,
// critical 4 to 7; other values never show), sortable by date or by source, and the export of
// the shown events as text. The source must be the event list: setting it sorts the view date
// descending; any other source is reported. GUI thread only.
class EventSortingProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(
            QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY sortRoleNameChanged)
    Q_PROPERTY(bool infoSeverityFilter READ infoSeverityFilter WRITE setInfoSeverityFilter NOTIFY
                       infoSeverityFilterChanged)
    Q_PROPERTY(bool warningSeverityFilter READ warningSeverityFilter WRITE setWarningSeverityFilter
                       NOTIFY warningSeverityFilterChanged)
    Q_PROPERTY(bool criticalSeverityFilter READ criticalSeverityFilter WRITE
                       setCriticalSeverityFilter NOTIFY criticalSeverityFilterChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)

public:
    explicit EventSortingProxyModel(QObject *parent = nullptr);
    ~EventSortingProxyModel() override;

    QString sortRoleName() const;
    void setSortRoleName(const QString &name);
    bool infoSeverityFilter() const;
    void setInfoSeverityFilter(bool on);
    bool warningSeverityFilter() const;
    void setWarningSeverityFilter(bool on);
    bool criticalSeverityFilter() const;
    void setCriticalSeverityFilter(bool on);
    QString adapterSN() const;
    void setAdapterSN(const QString &adapterSN);

    // Removes the events behind proxy rows row to row + count - 1 (see removeProxyRows).
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE void sortByEventSource();
    Q_INVOKABLE void sortByEventDate();
    // Writes the shown rows, in shown order, as "<date and short time>,\t<description>" lines
    // joined by "\n" (none after the last), UTF-8 without BOM. The file is replaced only by a
    // complete export: on any failure an existing file keeps its content and the result is
    // false. The URL form takes local files only.
    Q_INVOKABLE bool downloadLog(const QUrl &url);
    Q_INVOKABLE bool downloadLog(const QString &absoluteFilePath);
    // Removes the adapter's events and those without an adapter serial.
    Q_INVOKABLE void clearAll();

    // Information 0 to 2, warning 3, critical 4 to 7.
    enum class SeverityClass { None, Info, Warning, Critical };
    static SeverityClass severityClassOf(int severity);

signals:
    void sortOrderChanged();
    void sortRoleNameChanged();
    void infoSeverityFilterChanged();
    void warningSeverityFilterChanged();
    void criticalSeverityFilterChanged();
    void adapterSNChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

    // The source as the event list, or null.
    Models::EventListModel *eventList() const;

private:
    void validateSource();
    void sortBy(int role);
    bool acceptsSeverity(SeverityClass severity) const;

    bool m_info = true;
    bool m_warning = true;
    bool m_critical = true;
    QString m_adapterSN;
    // The "dateTime" role of the event list, -1 before it is the source.
    int m_dateRole = -1;
    // The event list as it was validated as the source; compared with the source before use.
    const Models::EventListModel *m_events = nullptr;
};

} // namespace ProxyModels
