/*
 * Checks how the sorting proxy and the last-events proxy filter, order, export and delete the rows
 * of an event list. makeList turns short event records into XML, has them parsed, writes them to
 * the events file and builds the list from that file, so the proxies work on a restored history. A
 * test then sets the source and the serial on a proxy and reads role values back in the shown
 * order through column. The application, the aggregator and the list live in the fixture, and poll
 * needs the list that makeList has built.
 */
#include "EventLastNthProxyModel.h"
#include "EventSortingProxyModel.h"

#include "CurrentItemsAggregator.h"
#include "EventListModel.h"
#include "StoredForm.h"

#include "LogCapture.h"
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ProxyModels;
using Models::EventListModel;

namespace {

// 29 February 2024 09:30 UTC.
constexpr qulonglong Leap = 1709199000;

// One event in the short form the tests write. Brace lists fill it by position, so a new field
// belongs at the end, with a default.
struct Ev
{
    // An empty string, not a null pointer, stands for an event without a serial.
    const char *serial;
    int severity;
    qulonglong timeStamp;
    // Goes into the Index element and comes back as the "id" role. It need not be unique: one test
    // gives two events the id 4.
    int id;
    int array = 1; // the description reads "Array <array> created."
};

// Each arg call replaces the lowest numbered marker still left, so the calls must stay in the
// order of %1 to %5. The array number lands in DeviceID, which the "deviceID" role returns.
QString eventXml(const Ev &e)
{
    return QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>%1</Serial><Code>2</Code>"
                          "<DeviceID>%2</DeviceID><Class>1</Class><Severity>%3</Severity>"
                          "<Index>%4</Index><Params></Params><TimeStamp>%5</TimeStamp></Event>")
            .arg(QString::fromLatin1(e.serial))
            .arg(e.array)
            .arg(e.severity)
            .arg(e.id)
            .arg(e.timeStamp);
}

class EventProxyTest : public ::testing::Test
{
protected:
    // The members already exist when this body runs, so the application is there before its names
    // are set. The events file is removed after the settings are initialized, since they supply
    // its path, and a history left by an earlier run cannot reach the next test. The fixed locale
    // keeps the exported dates the same on every machine.
    EventProxyTest()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("event-proxy-test"));
        EXPECT_TRUE(SettingsManager::initialize());
        QFile::remove(SettingsManager::eventsFilePath());
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    // The event list over a history of these events, oldest first.
    EventListModel &makeList(const QList<Ev> &events)
    {
        // The events go through the list's own XML parser and serializer, so the file has the form
        // the list reads back. The stream version must be the stored one, or the bytes could be
        // laid out differently from what the reader expects.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(Models::StoredForm::StreamVersion);
        for (const Ev &e : events) {
            Models::EventItem item;
            EXPECT_TRUE(item.parseXml(eventXml(e)));
            item.serialize(out);
        }
        // Truncating drops the events of an earlier call. The file is closed before the list is
        // built because the constructor reads it, and bytes still in a buffer would be missing
        // from the count checked below.
        QFile file(SettingsManager::eventsFilePath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        list = std::make_unique<EventListModel>(&aggregator);
        EXPECT_EQ(list->count(), events.size());
        return *list;
    }

    // Hands new events to the living list as raw XML, the way to add rows after the proxies are
    // connected. The current adapter is set first and carries the serial SN-A, the same one the
    // polled event has. Without an earlier makeList the list pointer is null.
    void poll(const QList<Ev> &events)
    {
        auto adapter = std::make_shared<Models::AdapterItem>();
        adapter->parseXml(QStringLiteral(
                "<Adapter><Serial>SN-A</Serial><SubDevice>130</SubDevice></Adapter>"));
        aggregator.setCurrentAdapterItemPtr(adapter);
        QStringList raw;
        for (const Ev &e : events)
            raw.append(eventXml(e));
        list->processRAWEvents(raw, false);
    }

    // Values of one role in the order the proxy shows them, row 0 first. A value that is no number
    // becomes 0, so a misspelt role name shows up as a row of zeros rather than as an empty list.
    static QList<int> column(const AbstractSortFilterProxyModel &proxy, const char *role)
    {
        QList<int> values;
        for (int row = 0; row < proxy.count(); ++row)
            values.append(proxy.get(row, QString::fromLatin1(role)).toInt());
        return values;
    }

    // The marker text keeps a file that cannot be opened apart from an empty one, which matters
    // where an empty export is expected.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // QCoreApplication keeps references to argc and argv, so they are declared before it and are
    // destroyed after it. The same order lets the list go before the aggregator whose address it
    // was given.
    int argc = 1;
    char program[7] = "events";
    char *argv[2] = {program, nullptr};
    QCoreApplication application{argc, argv};
    CurrentItemsAggregator aggregator;
    std::unique_ptr<EventListModel> list;
};

TEST_F(EventProxyTest, SeverityClassesAndSerial)
{
    // Ten events with severities -1 to 8 get the ids 9 to 18 and the times Leap to Leap + 9, so a
    // higher id is also newer. Ids 9 and 18, the severities -1 and 8, are expected in no case:
    // they lie outside the three classes.
    QList<Ev> events;
    for (int severity = -1; severity <= 8; ++severity)
        events.append({"SN-A", severity, Leap + qulonglong(severity + 1), severity + 10});
    events.append({"SN-B", 2, Leap, 30});
    events.append({"", 6, Leap, 31});
    makeList(events);
    EventSortingProxyModel proxy;
    proxy.setSourceModel(list.get());
    proxy.setAdapterSN(QStringLiteral("SN-A"));

    struct Case
    {
        bool info;
        bool warning;
        bool critical;
        QList<int> ids; // shown, newest first; id = severity + 10
    };
    // The ids show the borders of the classes: info is severity 0 to 2 (ids 10 to 12), warning is
    // 3 (id 13) and critical is 4 to 7 (ids 14 to 17). Event 30 has severity 2 but the serial
    // SN-B, so it never appears.
    const Case cases[] = {
            {true, true, true, {17, 16, 15, 14, 13, 12, 11, 10}},
            {false, false, false, {}},
            {false, false, true, {17, 16, 15, 14}},
            {false, true, false, {13}},
            {true, false, false, {12, 11, 10}},
            {true, false, true, {17, 16, 15, 14, 12, 11, 10}},
    };
    // One proxy runs through the whole table, so each setter has to filter again and no case may
    // depend on the flags of the one before.
    for (const Case &c : cases) {
        proxy.setInfoSeverityFilter(c.info);
        proxy.setWarningSeverityFilter(c.warning);
        proxy.setCriticalSeverityFilter(c.critical);
        EXPECT_EQ(column(proxy, "id"), c.ids) << c.info << c.warning << c.critical;
    }

    // An empty serial shows only the events without one.
    QSignalSpy serial(&proxy, &EventSortingProxyModel::adapterSNChanged);
    // The second call passes the same serial and must not signal again. The last case left
    // critical switched on, which is why event 31 with severity 6 can be seen.
    proxy.setAdapterSN(QString());
    proxy.setAdapterSN(QString());
    EXPECT_EQ(serial.count(), 1);
    EXPECT_EQ(column(proxy, "id"), QList<int>{31});
}

TEST_F(EventProxyTest, DateOrderTiesAndSortRoles)
{
    // Three events share Leap + 60 and two of them also share the id 4, so both tie rules are
    // needed. Id 2 has the latest date, which shows that the date outranks the id.
    makeList({{"SN-A", 2, Leap, 1},
              {"SN-A", 6, Leap + 60, 5},
              {"SN-A", 2, Leap + 60, 4},
              {"SN-A", 6, Leap + 60, 4},
              {"SN-A", 3, Leap + 120, 2}});
    EventSortingProxyModel proxy;
    proxy.setAdapterSN(QStringLiteral("SN-A"));
    // The spy is connected before the source is set, so that it catches the one change of order
    // which setting the source causes.
    QSignalSpy order(&proxy, &EventSortingProxyModel::sortOrderChanged);
    proxy.setSourceModel(list.get());
    // Setting the source sorts newest first; equal dates by id, then severity.
    EXPECT_EQ(proxy.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("dateTime"));
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(column(proxy, "id"), (QList<int>{2, 5, 4, 4, 1}));
    EXPECT_EQ(column(proxy, "evtSeverity"), (QList<int>{3, 6, 6, 2, 2}));

    // The list is already sorted by date, so this call turns the direction. The ties turn with it:
    // the two events with id 4 now come as severity 2, then 6.
    proxy.sortByEventDate();
    EXPECT_EQ(proxy.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(column(proxy, "id"), (QList<int>{1, 4, 4, 5, 2}));
    EXPECT_EQ(column(proxy, "evtSeverity"), (QList<int>{2, 2, 6, 6, 3}));

    QSignalSpy roleName(&proxy, &EventSortingProxyModel::sortRoleNameChanged);
    // Changes the sort role and signals once. Naming the same role again through setSortRoleName
    // adds no signal, so the count stays at 1.
    proxy.sortByEventSource();
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("source"));
    proxy.setSortRoleName(QStringLiteral("source"));
    EXPECT_EQ(roleName.count(), 1);
    proxy.setSortRoleName(QStringLiteral("dateTime"));
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("dateTime"));
}

TEST_F(EventProxyTest, EventsOfOneSecondListInTheOrderTheyCame)
{
    // The native families number no event (index 0): among events of one second with one
    // severity, the one that came later is the newer.
    makeList({{"SN-A", 2, Leap, 0, 1}, {"SN-A", 2, Leap, 0, 2}, {"SN-A", 2, Leap, 0, 3}});
    // Date, id and severity are equal here, so the array number, read as "deviceID", is what tells
    // the events apart.
    EventSortingProxyModel proxy;
    proxy.setAdapterSN(QStringLiteral("SN-A"));
    proxy.setSourceModel(list.get());
    EXPECT_EQ(column(proxy, "deviceID"), (QList<int>{3, 2, 1}));
    proxy.sortByEventDate();
    EXPECT_EQ(column(proxy, "deviceID"), (QList<int>{1, 2, 3}));
    // The first call moves from date to source and lists 1, 2, 3; the second finds the source role
    // in use and turns the direction.
    proxy.sortByEventSource();
    EXPECT_EQ(column(proxy, "deviceID"), (QList<int>{1, 2, 3}));
    proxy.sortByEventSource();
    EXPECT_EQ(column(proxy, "deviceID"), (QList<int>{3, 2, 1}));
}

TEST_F(EventProxyTest, AnotherSourceIsReported)
{
    QStandardItemModel other;
    EventSortingProxyModel proxy;
    // The capture has to start before the source is set, because that call writes the message.
    LogCapture log;
    proxy.setSourceModel(&other);
    const auto errors = log.texts(LogCapture::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the very start. The object's printed details after the
    // bracket can differ from run to run, so the test compares the text before and after them.
    EXPECT_EQ(errors.at(0).rfind("Can't validate source model QStandardItemModel(", 0), 0u)
            << errors.at(0);
    EXPECT_NE(errors.at(0).find(") for EventSortingProxyModel, because EventListModel expected!"),
              std::string::npos)
            << errors.at(0);
    // Sorting by date finds no matching role in this model, so the sort role stays at the display
    // role. For clearAll it is enough that the call returns.
    proxy.sortByEventDate();
    EXPECT_EQ(proxy.sortRole(), int(Qt::DisplayRole));
    proxy.clearAll();
}

TEST_F(EventProxyTest, ExportWritesTheShownRows)
{
    // Of the four events, the SN-B one fails the serial filter and the one with severity 3 the
    // warning filter. The third lies a day and 16500 seconds (4 h 35 min) after 09:30, which gives
    // 1 March, 2:05 PM.
    makeList({{"SN-A", 2, Leap, 1, 1},
              {"SN-B", 2, Leap + 30, 2, 9},
              {"SN-A", 6, Leap + 86400 + 16500, 3, 2},
              {"SN-A", 3, Leap + 60, 4, 3}});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(list.get());
    proxy.setAdapterSN(QStringLiteral("SN-A"));
    proxy.setWarningSeverityFilter(false);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString path = dir.filePath(QStringLiteral("events.log"));
    ASSERT_TRUE(proxy.downloadLog(QUrl::fromLocalFile(path)));
    // The rows are written as shown, newest first, with a comma and a tab between date and
    // description. Line breaks stand between rows, so the last one has none.
    EXPECT_EQ(readAll(path), QByteArray("1 March 2024 2:05 PM,\tArray 2 created.\n"
                                        "29 February 2024 9:30 AM,\tArray 1 created."));

    // An empty view: an empty file, true.
    proxy.setAdapterSN(QStringLiteral("SN-none"));
    // A plain path is accepted as well as a file URL. The former two rows must be gone, so the
    // export replaces the content even when it has nothing to write.
    ASSERT_TRUE(proxy.downloadLog(path));
    EXPECT_EQ(readAll(path), QByteArray());

    LogCapture log;
    EXPECT_FALSE(proxy.downloadLog(QString()));
    // A web address names no local file and is refused with the same warning as an empty path.
    EXPECT_FALSE(proxy.downloadLog(QUrl(QStringLiteral("https://example.invalid/events.log"))));
    EXPECT_EQ(log.texts(LogCapture::Warning),
              (std::vector<std::string>{"Save file path is empty.", "Save file path is empty."}));
}

TEST_F(EventProxyTest, FailedExportKeepsTheFormerFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("events.log"));
    {
        // The inner scope closes the file, so its text is on disk before the exports are tried.
        QFile former(path);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly));
        former.write("former export");
    }

    // Rows without a description role: refused before the file is touched.
    QStandardItemModel rows;
    rows.setItemRoleNames({{Qt::UserRole + 1, "dateTime"}, {Qt::UserRole + 2, "adapterSN"}});
    EventSortingProxyModel proxy;
    {
        // This capture ends with its scope and keeps the messages about the foreign source apart
        // from those of the export.
        LogCapture quiet;
        proxy.setSourceModel(&rows);
    }
    LogCapture log;
    EXPECT_FALSE(proxy.downloadLog(path));
    EXPECT_EQ(log.texts(LogCapture::Warning),
              std::vector<std::string>{"Missing sorting role: description"});
    EXPECT_EQ(readAll(path), QByteArray("former export"));

    // A folder that cannot exist (below a regular file): false, nothing written.
    makeList({{"SN-A", 2, Leap, 1}});
    EventSortingProxyModel events;
    events.setSourceModel(list.get());
    events.setAdapterSN(QStringLiteral("SN-A"));
    // Drops the warning about the missing role, so that the next comparison sees one message.
    log.clear();
    EXPECT_FALSE(events.downloadLog(path + QStringLiteral("/below/events.log")));
    EXPECT_EQ(log.texts(LogCapture::Warning), std::vector<std::string>{"Couldn't open save file."});
    EXPECT_EQ(readAll(path), QByteArray("former export"));
}

TEST_F(EventProxyTest, LastEventsFollowInsertions)
{
    // Gives 25 events of SN-A, one a minute with ids 0 to 24, and five of SN-B in between (i = 0,
    // 5, 10, 15, 20), 30 in all. The SN-B events must not use up places among the last ten.
    QList<Ev> events;
    for (int i = 0; i < 25; ++i) {
        events.append({"SN-A", 2, Leap + qulonglong(i) * 60, i});
        if (i % 5 == 0)
            events.append({"SN-B", 2, Leap + qulonglong(i) * 60 + 1, 100 + i});
    }
    makeList(events);
    EventLastNthProxyModel last;
    // No count has been set yet, so the ten ids below show the default.
    last.setSourceModel(list.get());
    last.setAdapterSN(QStringLiteral("SN-A"));
    EXPECT_EQ(column(last, "id"), (QList<int>{24, 23, 22, 21, 20, 19, 18, 17, 16, 15}));

    // A new event pushes the oldest of the ten out.
    poll({{"SN-A", 4, Leap + 100000, 25}});
    ASSERT_EQ(list->count(), 31);
    EXPECT_EQ(column(last, "id"), (QList<int>{25, 24, 23, 22, 21, 20, 19, 18, 17, 16}));

    QSignalSpy count(&last, &EventLastNthProxyModel::lastNthCountChanged);
    // Lowering the count cuts the view at once, and repeating the value does not signal again.
    last.setLastNthCount(3);
    last.setLastNthCount(3);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 3);
    EXPECT_EQ(column(last, "id"), (QList<int>{25, 24, 23}));

    QSignalSpy changed(&last, &QAbstractItemModel::dataChanged);
    // The elapsed time changes without any change in the list. The proxy therefore reports one
    // range over its three rows, 0 to 2, and names just the elapsed-time role, so views need not
    // read the others again.
    last.updateElapsedTime();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(),
              QVector<int>{last.roleForName(QStringLiteral("dateTimeElapsedString"))});

    // Over any other source it shows nothing.
    QStandardItemModel other;
    other.setItemRoleNames({{Qt::UserRole + 1, "adapterSN"}, {Qt::UserRole + 2, "evtSeverity"}});
    // The row carries the serial and a severity that the filters would accept, so an empty view
    // comes from the type of the source. appendRow hands the item over to the model.
    auto *row = new QStandardItem;
    row->setData(QStringLiteral("SN-A"), Qt::UserRole + 1);
    row->setData(2, Qt::UserRole + 2);
    other.appendRow(row);
    LogCapture quiet;
    last.setSourceModel(&other);
    EXPECT_EQ(last.count(), 0);
}

TEST_F(EventProxyTest, ClearAllTakesEventsWithoutSerial)
{
    makeList({{"SN-A", 2, Leap, 1},
              {"", 2, Leap + 1, 2},
              {"SN-B", 2, Leap + 2, 3},
              {"SN-A", 2, Leap + 3, 4}});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(list.get());
    proxy.setAdapterSN(QStringLiteral("SN-A"));
    // Event 2 has no serial and is not shown, yet it goes together with the two of SN-A. The event
    // of the other adapter stays.
    proxy.clearAll();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->items().at(0)->adapterSN(), QStringLiteral("SN-B"));
    EXPECT_EQ(proxy.count(), 0);
}

TEST_F(EventProxyTest, RemovingThroughTheViewTakesTheShownRows)
{
    makeList({{"SN-A", 2, Leap, 1},
              {"SN-B", 2, Leap + 1, 2},
              {"SN-A", 2, Leap + 2, 3},
              {"SN-B", 2, Leap + 3, 4},
              {"SN-A", 2, Leap + 4, 5},
              {"SN-A", 2, Leap + 5, 6}});
    EventSortingProxyModel proxy;
    proxy.setSourceModel(list.get());
    proxy.setAdapterSN(QStringLiteral("SN-A"));
    ASSERT_EQ(column(proxy, "id"), (QList<int>{6, 5, 3, 1}));

    // The two newest, then the shown rows 0 and 1 of what remains (not adjacent in the list).
    EXPECT_TRUE(proxy.remove(0, 2));
    EXPECT_EQ(column(proxy, "id"), (QList<int>{3, 1}));
    EXPECT_TRUE(proxy.remove(0, 2));
    QList<int> left;
    for (const auto &item : list->items())
        left.append(item->id());
    EXPECT_EQ(left, (QList<int>{2, 4}));

    // The view of SN-A is empty by now, so even row 0 is refused.
    EXPECT_FALSE(proxy.remove(0));
    proxy.setAdapterSN(QStringLiteral("SN-B"));
    // SN-B shows the two rows 4 and 2. Rows 1 and 2 are asked for but row 2 does not exist, so the
    // whole request is refused and nothing is removed. Row 1 alone is valid and is event 2.
    EXPECT_FALSE(proxy.remove(1, 2));
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(proxy.remove(1));
    EXPECT_EQ(column(proxy, "id"), QList<int>{4});
}

} // namespace
