/*
 * Shows one adapter's events, filtered by severity class and sorted by date or source, and can
 * export or remove them. Setting the source runs validateSource(), which caches the event list and
 * its date role for lessThan() and then starts the date sort. Filtering and date sorting read the
 * event list directly, and go through roles for other sources. The severity switches and the
 * serial are the filter's state, and each setter stores its value before it re-runs the filter.
 */
#include "EventSortingProxyModel.h"

#include "EnumTypes.h"
#include "EventListModel.h"
#include "ProxyRowRemoval.h"
#include "ProxySortToggle.h"
#include "VariantCompare.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace ProxyModels {

namespace {

using SeverityClass = EventSortingProxyModel::SeverityClass;

// Both bounds are inclusive. Only a definite Less, Equal or Greater counts, so any other outcome
// of the comparison puts the value outside the range.
bool within(const QVariant &value, int low, int high)
{
    const VariantOrder fromLow = compareVariants(value, low);
    const VariantOrder toHigh = compareVariants(value, high);
    return (fromLow == VariantOrder::Greater || fromLow == VariantOrder::Equal) &&
           (toHigh == VariantOrder::Less || toHigh == VariantOrder::Equal);
}

// Counterpart of severityClassOf() for values read through a role. Both must keep the same bounds,
// or an event would be filtered differently depending on its source.
SeverityClass severityClass(const QVariant &severity)
{
    if (within(severity, EnumTypes::EvtSeverity_Unknown, EnumTypes::EvtSeverity_Info))
        return SeverityClass::Info;
    if (within(severity, EnumTypes::EvtSeverity_Warning, EnumTypes::EvtSeverity_Warning))
        return SeverityClass::Warning;
    if (within(severity, EnumTypes::EvtSeverity_Minor, EnumTypes::EvtSeverity_Fatal))
        return SeverityClass::Critical;
    return SeverityClass::None;
}

} // namespace

// Takes the plain number the event list stores: 2 gives Info, 3 Warning, 4 Critical, and 8 None,
// which acceptsSeverity() rejects whatever the switches say.
EventSortingProxyModel::SeverityClass EventSortingProxyModel::severityClassOf(int severity)
{
    if (severity >= EnumTypes::EvtSeverity_Unknown && severity <= EnumTypes::EvtSeverity_Info)
        return SeverityClass::Info;
    if (severity == EnumTypes::EvtSeverity_Warning)
        return SeverityClass::Warning;
    if (severity >= EnumTypes::EvtSeverity_Minor && severity <= EnumTypes::EvtSeverity_Fatal)
        return SeverityClass::Critical;
    return SeverityClass::None;
}

EventSortingProxyModel::EventSortingProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            &EventSortingProxyModel::validateSource);
}

EventSortingProxyModel::~EventSortingProxyModel() = default;

Models::EventListModel *EventSortingProxyModel::eventList() const
{
    return qobject_cast<Models::EventListModel *>(sourceModel());
}

void EventSortingProxyModel::validateSource()
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return;
    if (!eventList()) {
        qCritical().noquote() << "Can't validate source model" << source
                              << "for EventSortingProxyModel, because EventListModel expected!";
        return;
    }
    // lessThan() runs for each comparison of a sort, so it tests this pointer against the source
    // instead of repeating the cast. Pointer and date role must be set before the sort below,
    // which already depends on them.
    m_events = eventList();
    m_dateRole = roleOf("dateTime");
    setFilterRole(roleOf("evtSeverity"));
    sortByEventDate();
}

QString EventSortingProxyModel::sortRoleName() const
{
    return QString::fromUtf8(roleNames().value(sortRole()));
}

void EventSortingProxyModel::setSortRoleName(const QString &name)
{
    // Writing the current name again stops here, so a repeated property write neither sorts nor
    // signals.
    if (name == sortRoleName())
        return;
    sortBy(roleForName(name));
}

bool EventSortingProxyModel::infoSeverityFilter() const
{
    return m_info;
}

void EventSortingProxyModel::setInfoSeverityFilter(bool on)
{
    if (m_info == on)
        return;
    m_info = on;
    emit infoSeverityFilterChanged();
    invalidateFilter();
}

bool EventSortingProxyModel::warningSeverityFilter() const
{
    return m_warning;
}

void EventSortingProxyModel::setWarningSeverityFilter(bool on)
{
    if (m_warning == on)
        return;
    m_warning = on;
    emit warningSeverityFilterChanged();
    invalidateFilter();
}

bool EventSortingProxyModel::criticalSeverityFilter() const
{
    return m_critical;
}

void EventSortingProxyModel::setCriticalSeverityFilter(bool on)
{
    if (m_critical == on)
        return;
    m_critical = on;
    emit criticalSeverityFilterChanged();
    invalidateFilter();
}

QString EventSortingProxyModel::adapterSN() const
{
    return m_adapterSN;
}

void EventSortingProxyModel::setAdapterSN(const QString &adapterSN)
{
    if (m_adapterSN == adapterSN)
        return;
    // The filter wants an exact match, so an empty serial shows the events that carry none.
    m_adapterSN = adapterSN;
    emit adapterSNChanged();
    invalidateFilter();
}

bool EventSortingProxyModel::removeRows(int row, int count, const QModelIndex &)
{
    return removeProxyRows(*this, row, count);
}

bool EventSortingProxyModel::remove(int row, int count)
{
    return removeRows(row, count);
}

bool EventSortingProxyModel::remove(int row)
{
    return removeRows(row, 1);
}

// Both signals go out on every call, even if only the order or only the role has changed.
void EventSortingProxyModel::sortBy(int role)
{
    sortByToggling(*this, role, Qt::DescendingOrder);
    emit sortRoleNameChanged();
    emit sortOrderChanged();
}

void EventSortingProxyModel::sortByEventSource()
{
    if (eventList())
        sortBy(roleOf("source"));
}

void EventSortingProxyModel::sortByEventDate()
{
    if (eventList())
        sortBy(roleOf("dateTime"));
}

bool EventSortingProxyModel::downloadLog(const QUrl &url)
{
    // toLocalFile() gives an empty string for a URL that is not a local file, and the path
    // overload then refuses it.
    return downloadLog(url.toLocalFile());
}

bool EventSortingProxyModel::downloadLog(const QString &absoluteFilePath)
{
    if (absoluteFilePath.isEmpty()) {
        qWarning() << "Save file path is empty.";
        return false;
    }
    // Everything that can refuse the export is checked before the file is touched.
    const int dateRole = roleOf("dateTime");
    if (dateRole == -1) {
        qWarning() << "Missing sorting role: dateTime";
        return false;
    }
    const int descriptionRole = roleOf("description");
    if (descriptionRole == -1) {
        qWarning() << "Missing sorting role: description";
        return false;
    }
    QSaveFile file(absoluteFilePath);
    // Without the fallback, open() fails where no temporary file can be made beside the target,
    // instead of writing into the target and losing its old content on a later error.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open save file.";
        return false;
    }
    const QLocale locale;
    // The date part is fixed and the time part follows the locale: a short time format of "HH:mm"
    // gives "d MMMM yyyy HH:mm".
    const QString format = QStringLiteral("d MMMM yyyy ") + locale.timeFormat(QLocale::ShortFormat);
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    out.setGenerateByteOrderMark(false);
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex at = index(row, 0);
        if (row > 0)
            out << '\n';
        out << locale.toString(data(at, dateRole).toDateTime(), format) << ",\t"
            << data(at, descriptionRole).toString();
    }
    // The stream buffers its text, so it must be flushed before its status is read and before
    // commit() replaces the target. Returning without a commit discards the temporary file, which
    // leaves an existing target as it was.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        qWarning() << "Couldn't write save file.";
        return false;
    }
    return true;
}

void EventSortingProxyModel::clearAll()
{
    Models::EventListModel *list = eventList();
    if (!list)
        return;
    // The list is cleared by serial and not through proxy rows, so events hidden by the severity
    // switches go as well.
    list->clearAll(m_adapterSN);
    list->clearAll(QString());
}

bool EventSortingProxyModel::acceptsSeverity(SeverityClass severity) const
{
    switch (severity) {
    case SeverityClass::Info:
        return m_info;
    case SeverityClass::Warning:
        return m_warning;
    case SeverityClass::Critical:
        return m_critical;
    case SeverityClass::None:
        break;
    }
    return false;
}

bool EventSortingProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The event list's rows are read directly: the same fields as its roles, without a value
    // object per row.
    if (const Models::EventListModel *list = eventList()) {
        // The accessors below take a bare row number, so the bounds are checked here; the list is
        // flat, so no row has a valid parent.
        if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= list->rowCount())
            return false;
        return list->adapterSNAt(sourceRow) == m_adapterSN &&
               acceptsSeverity(severityClassOf(list->evtSeverityAt(sourceRow)));
    }
    const QAbstractItemModel *source = sourceModel();
    const QModelIndex at = source ? source->index(sourceRow, 0, sourceParent) : QModelIndex();
    // An invalid index reports row -1, which covers both a missing source and a row out of range.
    if (at.row() < 0)
        return false;
    const int serialRole = roleOf("adapterSN");
    if (serialRole == -1) {
        qWarning() << "Missing filtering role: adapterSN";
        return false;
    }
    if (source->data(at, serialRole).toString() != m_adapterSN)
        return false;
    const int severityRole = roleOf("evtSeverity");
    if (severityRole == -1) {
        qWarning() << "Missing filtering role: evtSeverity";
        return false;
    }
    return acceptsSeverity(severityClass(source->data(at, severityRole)));
}

bool EventSortingProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    int role = sortRole();
    // An event row's "dateTime" is its "timeStamp" (seconds since the epoch) in local time: both
    // order alike, ties included. The event list's numbers are compared as they are stored,
    // ties by "id", then by "evtSeverity", as the values of those roles compare, then by the
    // order the events came in (the list's row order): the native families number no event.
    if (role != -1 && role == m_dateRole) {
        if (m_events && m_events == source)
            return m_events->dateLess(left.row(), right.row());
    }
    const QVariant l = source->data(left, role);
    const QVariant r = source->data(right, role);
    // Values of different types give false in both directions, so the sort treats the two rows as
    // equivalent.
    if (l.userType() != r.userType())
        return false;
    const VariantOrder order = compareVariants(l, r);
    if (order != VariantOrder::Equal)
        return order == VariantOrder::Less;
    const int idRole = roleOf("id");
    const VariantOrder ids =
            compareVariants(source->data(left, idRole), source->data(right, idRole));
    if (ids != VariantOrder::Equal)
        return ids == VariantOrder::Less;
    const int severityRole = roleOf("evtSeverity");
    const VariantOrder severities = compareVariants(source->data(left, severityRole),
                                                    source->data(right, severityRole));
    if (severities != VariantOrder::Equal)
        return severities == VariantOrder::Less;
    // For a descending sort Qt swaps the operands, so of two rows that tie on everything else the
    // later source row is shown first.
    return left.row() < right.row();
}

} // namespace ProxyModels
