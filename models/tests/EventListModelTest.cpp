/*
 * Drives the event list against a real history file: raw XML events go in through
 * processRAWEvents, rows and signals come out, and a second model on the same path reads back what
 * the first one saved. The fixture deletes the history and its .bad copy before each test, so the
 * tests share a path but not its contents and must not run at the same time. Device events are
 * stored only once the aggregator has a current adapter, so that is set before a poll. The file
 * also defines two process-wide functions, one to count file lookups and one to bound allocations.
 */
#include "EventListModel.h"
#include "CurrentItemsAggregator.h"
#include "RecordTestSupport.h"
#include "StoredForm.h"

#include "LogCapture.h"
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <sys/stat.h>

// Every statx call of this program, Qt's file size queries included, is counted on its way to
// the C library's own.
namespace {
// Atomic because the wrapper below can be entered from whichever thread queries a file.
std::atomic<int> statxCalls{0};
}
// Being defined in the program with the C library's name and signature, this function is found
// first by the dynamic linker. It passes its arguments and result through unchanged, so callers
// notice nothing but the count.
extern "C" int statx(int directory, const char *path, int flags, unsigned int mask,
                     struct statx *result)
{
    using Statx = int (*)(int, const char *, int, unsigned int, struct statx *);
    // RTLD_NEXT finds the next definition after this one; calling statx by name would recurse
    // without end. The static makes the lookup happen once.
    static const Statx real = reinterpret_cast<Statx>(dlsym(RTLD_NEXT, "statx"));
    ++statxCalls;
    return real(directory, path, flags, mask, result);
}

// Under AddressSanitizer an allocation beyond 256 MB ends this program with a report, so a
// loader that trusts a damaged count fails the test instead of passing slowly.
extern "C" const char *__asan_default_options()
{
    // The sanitizer's runtime finds this function by name at start-up. With null returns switched
    // off, an oversized request ends the program. The damaged parameter count 0x7fffffff used
    // below would need about 8 GB of ints, far above the limit.
    return "max_allocation_size_mb=256:allocator_may_return_null=0";
}

using namespace Models;
using ProxyModels::CurrentItemsAggregator;

namespace {

// The defaults describe an event that is stored, so {0, 2} is enough for a row, and a test spells
// out just the field it is about. Rows that must not count as repeats of each other usually differ
// in the time stamp.
struct Event
{
    int evtClass;
    int code;
    const char *serial = "SN-A";
    int severity = 2;
    qulonglong timeStamp = 1700000000;
    QList<int> params = {};
    int deviceID = 0;
};

// Texts go in without XML escaping, and each arg() fills the lowest marker left, so a serial must
// hold neither markup nor a percent marker. Parameters {45, 7} become
// <Param>45</Param><Param>7</Param>.
QString eventXml(const Event &e)
{
    QString params;
    for (const int param : e.params)
        params += QStringLiteral("<Param>%1</Param>").arg(param);
    return QStringLiteral("<Event><AdapterID>0</AdapterID><Serial>%1</Serial><Code>%2</Code>"
                          "<DeviceID>%3</DeviceID><Class>%4</Class><Severity>%5</Severity>"
                          "<Index>7</Index><Params>%6</Params><TimeStamp>%7</TimeStamp></Event>")
            .arg(QString::fromLatin1(e.serial))
            .arg(e.code)
            .arg(e.deviceID)
            .arg(e.evtClass)
            .arg(e.severity)
            .arg(params)
            .arg(e.timeStamp);
}

// A match inside a message is enough, so the tests do not depend on what the logger puts around
// it.
bool contains(const std::vector<std::string> &texts, const std::string &part)
{
    for (const std::string &text : texts) {
        if (text.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Members are built in declaration order and destroyed in reverse, so the application exists
// before the aggregator and outlasts it. Models are locals of the test bodies and are gone before
// the fixture's aggregator is.
class EventListModelTest : public ::testing::Test
{
protected:
    EventListModelTest()
    {
        // Qt derives its per-application locations from these two names, so they are set before
        // SettingsManager starts and hands out the history path.
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("events-test"));
        EXPECT_TRUE(SettingsManager::initialize());
        path = SettingsManager::eventsFilePath();
        // A history left by an earlier test would load as extra rows, and an old .bad copy would
        // look like newly found damage.
        QFile::remove(path);
        QFile::remove(badPath());
        // Sub-device 130 is what gives stored rows the description "Nolva 2tarn RAID". The serial
        // matches the default of Event.
        adapter = std::make_shared<AdapterItem>();
        adapter->parseXml(QStringLiteral(
                "<Adapter><Serial>SN-A</Serial><SubDevice>130</SubDevice></Adapter>"));
    }
    // The fault is static, so it would make saves fail in later tests too. Clearing it here also
    // covers a test that stops at a failed ASSERT.
    ~EventListModelTest() override { EventListModel::setSaveFaultForTesting({}); }

    // The constructor already loads whatever history is on disk. The adapter is set afterwards,
    // when the model is there to hear of the change.
    std::unique_ptr<EventListModel> makeModel(bool withAdapter = true)
    {
        auto model = std::make_unique<EventListModel>(&aggregator);
        if (withAdapter)
            aggregator.setCurrentAdapterItemPtr(adapter);
        return model;
    }

    // The whole list goes in as one poll. That matters for repeats, which are dropped across polls
    // but kept within one.
    static void poll(EventListModel &model, const QList<Event> &events, bool first = false)
    {
        QStringList raw;
        for (const Event &e : events)
            raw.append(eventXml(e));
        model.processRAWEvents(raw, first);
    }

    // A missing file reads as empty, so a caller comparing contents has to check first that there
    // are some.
    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed ASSERT leaves just this helper, not the calling test. The file is closed, and so
    // flushed, on return, before a model opens it.
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString badPath() const { return path + QStringLiteral(".bad"); }

    // The stored form of rows made from these events, as the history holds them.
    static QByteArray history(const QList<Event> &events, QList<qint64> *ends = nullptr)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The encoding of Qt types depends on the stream version, so it is set before the first
        // record is written.
        out.setVersion(StoredForm::StreamVersion);
        for (const Event &e : events) {
            EventItem item;
            item.parseXml(eventXml(e));
            // The event XML has no adapter description, so one is supplied here.
            item.setAdapterDescription(QStringLiteral("Office"));
            item.serialize(out);
            // The stream writes straight into the array, so its size at this point is the offset
            // where the record ends and the next one begins.
            if (ends)
                ends->append(bytes.size());
        }
        return bytes;
    }

    static QStringList serials(const EventListModel &model)
    {
        QStringList result;
        for (const EventItem::Ptr &item : model.items())
            result.append(item->adapterSN());
        return result;
    }

    // The application refers to argc and argv for its whole life, hence members declared ahead of
    // it. The array holds the six letters and the terminating null.
    int argc = 1;
    char program[7] = "events";
    char *argv[2] = {program, nullptr};
    QCoreApplication app{argc, argv};
    CurrentItemsAggregator aggregator;
    AdapterItem::Ptr adapter;
    QString path;
};

TEST_F(EventListModelTest, RolesAndSortRoles)
{
    auto model = makeModel();
    // The event row's table (its property order is the row's own test): 19 roles, 257 to 275.
    const auto roles = model->roleNames();
    EXPECT_EQ(roles, roleTable<EventItem>());
    ASSERT_EQ(roles.size(), 19);
    // Numbering starts one above Qt::UserRole, which is 256, so index 14 has role 271 and the last
    // of the 19, index 18, has 275.
    EXPECT_EQ(roles.value(257), "adapterID");
    EXPECT_EQ(roles.value(271), "adapterDescription");
    EXPECT_EQ(roles.value(275), "dateTimeElapsedString");

    poll(*model, {{1, 2, "SN-A", 3}});
    ASSERT_EQ(model->rowCount(), 1);
    const QModelIndex index = model->index(0, 0);
    EXPECT_EQ(model->data(index, EventListModel::Role_AdapterSN).toString(), "SN-A");
    EXPECT_EQ(model->data(index, EventListModel::Role_Source).toString(), "Array 0");
    // The type counts as well as the value: a date compares by time rather than by its text, and
    // the severity stays an enum instead of a plain int.
    EXPECT_EQ(model->data(index, EventListModel::Role_DateTime).userType(), QMetaType::QDateTime);
    const QVariant severity = model->data(index, EventListModel::Role_EvtSeverity);
    EXPECT_EQ(severity.userType(), qMetaTypeId<EnumTypes::EvtSeverityType>());
    EXPECT_EQ(severity.value<EnumTypes::EvtSeverityType>(), EnumTypes::EvtSeverityType(3));
    EXPECT_EQ(model->data(index, 272).toString(), "Array 0 created.");

    // Capturing from here on keeps the valid reads above out of the log. An unknown role and a row
    // past the end both give an invalid variant and a logged error.
    LogCapture log;
    EXPECT_FALSE(model->data(index, 1028).isValid());
    EXPECT_FALSE(model->data(model->index(1, 0), 257).isValid());
    EXPECT_TRUE(contains(log.texts(LogCapture::Error), "unknown role: 1028"));
    EXPECT_TRUE(contains(log.texts(LogCapture::Error), "Event index not in range:"));
}

// The history keeps plain records, not row objects: every role of every stored row, after a poll
// and after a reload, reads as the property of an event row of the same element and adapter
// description, in value and in type.
TEST_F(EventListModelTest, StoredRowsReadAsEventRows)
{
    // The selection mixes five classes, events with and without parameters, and different
    // severities and devices, so a field lost in the stored record shows in at least one row.
    const QList<Event> events = {{0, 2},
                                 {1, 76, "SN-A", 2, 1700000100, {45}, 3},
                                 {1, 2, "SN-A", 6, 1700000200, {}, 1},
                                 {2, 5, "SN-A", 3, 1700000300, {1, 2}, 4},
                                 {12, 24, "SN-A", 2, 1700000400, {30}},
                                 {15, 4, "SN-A", 5, 1700000500, {}, 2}};
    auto model = makeModel();
    poll(*model, events);
    ASSERT_EQ(model->rowCount(), events.size());
    // Loading needs no aggregator: the constructor reads the history that the poll has just saved.
    EventListModel reloaded(nullptr);
    ASSERT_EQ(reloaded.rowCount(), events.size());
    const auto roles = roleTable<EventItem>();
    for (const EventListModel *list : {model.get(), &reloaded}) {
        for (int row = 0; row < events.size(); ++row) {
            EventItem expected;
            ASSERT_TRUE(expected.parseXml(eventXml(events.at(row))));
            // The model takes this text from the current adapter, so the reference row has to be
            // given the same one.
            expected.setAdapterDescription(adapter->subDeviceDescription());
            const QModelIndex index = list->index(row, 0);
            for (auto role = roles.constBegin(); role != roles.constEnd(); ++role) {
                const QVariant want = expected.property(role.value().constData());
                const QVariant got = list->data(index, role.key());
                // Variants of different types may compare equal after a conversion, so the type is
                // checked on its own.
                EXPECT_EQ(got.userType(), want.userType()) << role.value().constData();
                // Lists of numbers compare by their elements, not as variants.
                if (want.userType() == qMetaTypeId<QList<int>>())
                    EXPECT_EQ(got.value<QList<int>>(), want.value<QList<int>>())
                            << "row " << row << " " << role.value().constData();
                else
                    EXPECT_EQ(got, want) << "row " << row << " " << role.value().constData();
            }
            // The sort roles and the typed accessors are separate ways to the same record, so they
            // are checked beside the property roles.
            EXPECT_EQ(list->data(index, EventListModel::Role_Source), expected.source());
            EXPECT_EQ(list->data(index, EventListModel::Role_DateTime), expected.dateTime());
            EXPECT_EQ(list->adapterSNAt(row), expected.adapterSN());
            EXPECT_EQ(list->timeStampAt(row), expected.timeStamp());
            EXPECT_EQ(list->idAt(row), expected.id());
            EXPECT_EQ(list->evtSeverityAt(row), int(expected.evtSeverity()));
        }
    }
}

// One poll of an adapter event, an array event and a plug-in: class signals in ascending class
// order, then all of them together, then one by one; only then are the two device events
// appended and saved; a fresh model reads them back.
TEST_F(EventListModelTest, PollOrderStoresDeviceEventsAndReloads)
{
    auto model = makeModel();
    QStringList order;
    // Builds a slot that notes its signal's name, the batch size and the first-poll flag. The
    // returned lambda outlives this call, so it copies the name and refers to nothing but the
    // test's own list.
    const auto record = [&order](const char *name) {
        return [&order, name](const QVector<EventItem::Ptr> &lst, bool first) {
            order.append(
                    QStringLiteral("%1 %2%3").arg(name).arg(lst.size()).arg(first ? " first" : ""));
        };
    };
    QObject::connect(model.get(), &EventListModel::adapterEventsReceived, record("adapter"));
    QObject::connect(model.get(), &EventListModel::vdEventsReceived, record("vd"));
    QObject::connect(model.get(), &EventListModel::internalBridgeEventsReceived, record("bridge"));
    QObject::connect(model.get(), &EventListModel::eventsReceived, record("all"));
    QObject::connect(model.get(), &EventListModel::newEventFound, [&order](EventItem *item) {
        order.append(QStringLiteral("new %1").arg(item->evtClass()));
    });
    QObject::connect(model.get(), &QAbstractItemModel::rowsInserted,
                     [&order](const QModelIndex &, int first, int last) {
                         order.append(QStringLiteral("inserted %1-%2").arg(first).arg(last));
                     });

    // The input runs against the expected order: class 128 comes first and has the oldest time
    // stamp, yet is announced last, so neither arrival nor time decides. It is counted in "all 3"
    // but gets no row, which leaves rows 0 and 1.
    poll(*model, {{128, 0, "SN-B", 2, 5, {130}}, {1, 2}, {0, 2}}, true);
    EXPECT_EQ(order, (QStringList{"adapter 1 first", "vd 1 first", "bridge 1 first", "all 3 first",
                                  "new 0", "new 1", "new 128", "inserted 0-1"}));
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->items().at(0)->evtClass(), 0);
    EXPECT_EQ(model->items().at(0)->adapterDescription(), "Nolva 2tarn RAID");
    EXPECT_EQ(model->adapterEventCount("SN-A"), 2);

    EventListModel reloaded(nullptr);
    ASSERT_EQ(reloaded.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(RecordTest::properties(*reloaded.items().at(row)),
                  RecordTest::properties(*model->items().at(row)));
    }
    // A cleanly written history must not be taken for a damaged one.
    EXPECT_FALSE(QFile::exists(badPath()));
}

// The sender the composition root gives is made once, before the history loads, with the list as
// its parent, and is held as long as the list lives; without a maker the list holds none.
TEST_F(EventListModelTest, MakesItsNotificationSenderFirstAndHoldsItForItsLife)
{
    // Leaves one saved row behind. Without it a sender made before the load and one made after it
    // would both see 0 rows.
    poll(*makeModel(), {{0, 2}});

    struct Sender
        : QObject
        , EventNotificationSender
    {
        using QObject::QObject;
        bool sendMessage(EventItem::Ptr, EnumTypes::SubDeviceType) override { return false; }
    };
    int made = 0;
    int rowsWhenMade = -1;
    Sender *sender = nullptr;
    // Becomes null when the object is destroyed, so its end can be checked without touching the
    // raw pointer.
    QPointer<QObject> alive;
    {
        EventListModel model(nullptr, [&](QObject *parent) {
            ++made;
            // This runs while the model is still being constructed, so the parent is asked for
            // nothing but its row count.
            rowsWhenMade = static_cast<EventListModel *>(parent)->rowCount();
            sender = new Sender(parent);
            alive = sender;
            return sender;
        });
        EXPECT_EQ(made, 1);
        EXPECT_EQ(rowsWhenMade, 0);
        EXPECT_EQ(model.rowCount(), 1);
        EXPECT_EQ(model.notificationSender(), sender);
        ASSERT_TRUE(alive);
        EXPECT_EQ(alive->parent(), &model);
    }
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(EventListModel(nullptr).notificationSender(), nullptr);
}

// Each case gives the number of rows kept and the number of newEventFound signals. They differ for
// classes 128 and 129, which are announced even without a serial or a current adapter but never
// become rows.
TEST_F(EventListModelTest, DropsWhatItCannotDescribeOrAlreadyHolds)
{
    struct Case
    {
        const char *name;
        QList<Event> events;
        bool withAdapter;
        int stored;
        int announced;
    };
    // The second case stores both copies because repeats are looked for among rows already held,
    // not within the batch.
    const QList<Case> cases = {
            {"known", {{0, 2}}, true, 1, 1},
            {"twice in one poll", {{0, 2}, {0, 2}}, true, 2, 2},
            {"misc code without text", {{12, 21}}, true, 0, 0},
            {"unknown class", {{7, 1}}, true, 0, 0},
            {"no serial", {{0, 2, ""}}, true, 0, 0},
            {"undefined severity", {{0, 2, "SN-A", -1}}, true, 0, 0},
            {"no current adapter", {{0, 2}, {1, 2}}, false, 0, 0},
            {"internal without adapter", {{128, 1, ""}, {129, 0, "", -1}}, false, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        // A separate aggregator per case makes "no current adapter" real; the fixture's would keep
        // the adapter a previous case had set.
        CurrentItemsAggregator local;
        EventListModel model(&local);
        if (c.withAdapter)
            local.setCurrentAdapterItemPtr(adapter);
        QSignalSpy announced(&model, &EventListModel::newEventFound);
        // Two unusable strings lead every batch, so each case also shows that they are skipped
        // without stopping the events behind them.
        QStringList raw{QStringLiteral("<Events/>"), QStringLiteral("not xml")};
        for (const Event &e : c.events)
            raw.append(eventXml(e));
        model.processRAWEvents(raw, false);
        EXPECT_EQ(model.rowCount(), c.stored);
        EXPECT_EQ(announced.count(), c.announced);
    }

    // A later poll repeating a stored event (the compared fields equal, the device another) is
    // dropped; one differing in a parameter is not.
    auto model = makeModel();
    // The last case stored nothing, so this model starts empty and the counts below are absolute.
    poll(*model, {{1, 76, "SN-A", 2, 1700000000, {45}, 3}});
    poll(*model, {{1, 76, "SN-A", 2, 1700000000, {45}, 4}});
    EXPECT_EQ(model->rowCount(), 1);
    poll(*model, {{1, 76, "SN-A", 2, 1700000000, {46}, 3}});
    EXPECT_EQ(model->rowCount(), 2);
}

TEST_F(EventListModelTest, RemovalBoundsAndClearAll)
{
    auto model = makeModel();
    {
        LogCapture log;
        EXPECT_FALSE(model->remove(0));
        EXPECT_FALSE(model->remove(0, 0));
        EXPECT_TRUE(contains(log.texts(LogCapture::Error), "Event start index not in range: 0"));
        EXPECT_TRUE(
                contains(log.texts(LogCapture::Debug), "Row count to remove is less that 1: 0"));
    }
    // Serials alternate so that clearing one adapter has to remove separate rows instead of one
    // block.
    poll(*model,
         {{0, 2, "SN-A", 2, 1}, {0, 2, "SN-B", 2, 2}, {0, 2, "SN-A", 2, 3}, {0, 2, "SN-B", 2, 4}});
    ASSERT_EQ(model->rowCount(), 4);
    {
        LogCapture log;
        // Rows 2 to 4 are asked for, but the last index is 3. The request is refused as a whole;
        // rows 2 and 3 stay.
        EXPECT_FALSE(model->remove(2, 3));
        EXPECT_FALSE(model->remove(-1, 1));
        EXPECT_TRUE(contains(log.texts(LogCapture::Error), "Event end index not in range: 2 3"));
        EXPECT_EQ(model->rowCount(), 4);
    }

    QStringList removals;
    QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved,
                     [&removals](const QModelIndex &, int first, int last) {
                         removals.append(QStringLiteral("%1-%2").arg(first).arg(last));
                     });
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->clearAll(QStringLiteral("SN-A"));
    // SN-A holds rows 0 and 2. Removing from the back keeps the lower index valid; from the front,
    // row 2 would have become row 1 before its turn.
    EXPECT_EQ(removals, (QStringList{"2-2", "0-0"}));
    EXPECT_EQ(serials(*model), (QStringList{"SN-B", "SN-B"}));
    EXPECT_EQ(model->adapterEventCount("SN-A"), 0);
    // One dataChanged covers both remaining rows, 0 to 1, instead of one per row.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    // A fresh model sees two rows, so clearing has also reached the file. The single removal below
    // is checked the same way.
    EXPECT_EQ(EventListModel(nullptr).rowCount(), 2);

    model->clearAll(QStringLiteral("SN-X")); // no rows of that adapter: nothing
    EXPECT_EQ(removals.size(), 2);
    EXPECT_TRUE(model->remove(1));
    EXPECT_EQ(EventListModel(nullptr).rowCount(), 1);
}

TEST_F(EventListModelTest, PerAdapterIndexAndCount)
{
    // The index of a row within its adapter is the number of that adapter's rows up to and
    // including it, minus one. With no such row the result is -1, which also covers an empty list
    // and an unknown serial.
    auto model = makeModel();
    EXPECT_EQ(model->adapterEventIndex(0, "SN-A"), -1);
    QList<Event> events;
    for (int i = 0; i < 6; ++i)
        events.append({0, 2, i % 3 == 1 ? "SN-B" : "SN-A", 2, qulonglong(i)});
    poll(*model, events);
    ASSERT_EQ(serials(*model), (QStringList{"SN-A", "SN-B", "SN-A", "SN-A", "SN-B", "SN-A"}));
    // SN-A has rows 0, 2, 3 and 5, so row 5 is its fourth and gets index 3.
    EXPECT_EQ(model->adapterEventIndex(5, "SN-A"), 3);
    EXPECT_EQ(model->adapterEventIndex(2, "SN-A"), 1);
    EXPECT_EQ(model->adapterEventIndex(1, "SN-B"), 0);
    EXPECT_EQ(model->adapterEventIndex(0, "SN-B"), -1);
    // A row past the end counts everything, which gives the last of SN-B's two rows.
    EXPECT_EQ(model->adapterEventIndex(99, "SN-B"), 1);
    EXPECT_EQ(model->adapterEventCount("SN-A"), 4);
    EXPECT_EQ(model->adapterEventCount("SN-X"), 0);
    EXPECT_EQ(model->adapterEventIndex(5, "SN-X"), -1);
}

// A three-record history cut at every offset, and damaged in place: only whole records load,
// nothing crashes, and a history that stops early is first kept byte for byte as events.dat.bad.
TEST_F(EventListModelTest, DamagedHistories)
{
    QList<qint64> ends;
    const QList<Event> events = {
            {1, 2, "SN-A", 2, 1, {}}, {1, 76, "SN-A", 3, 2, {45, 7}}, {0, 2, "SN-B", 2, 3, {}}};
    const QByteArray whole = history(events, &ends);
    // The bounds include both the empty file and the untouched one, neither of which may produce a
    // copy.
    for (int size = 0; size <= whole.size(); ++size) {
        SCOPED_TRACE(size);
        // The copy from the previous cut would otherwise pass for one made by this load.
        QFile::remove(badPath());
        const QByteArray cut = whole.left(size);
        writeFile(cut);
        EventListModel model(nullptr);
        // A record counts when its end lies within the cut, so a file cut just before the second
        // end still yields one row.
        const int complete = int(std::count_if(ends.begin(), ends.end(),
                                               [size](qint64 end) { return end <= size; }));
        ASSERT_EQ(model.rowCount(), complete);
        // A file cut exactly between records cannot be told from a shorter complete history, so no
        // copy is expected there.
        const bool atBoundary = size == 0 || ends.contains(size);
        ASSERT_EQ(QFile::exists(badPath()), !atBoundary);
        if (!atBoundary) {
            QFile bad(badPath());
            ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
            ASSERT_EQ(bad.readAll(), cut);
        }
    }

    // Where one record ends the next begins, so the first end is the start of the second record.
    const qint64 second = ends.at(0);
    const qint64 third = ends.at(1);
    // The type identifier's length, the version, then the adapter id: offsets in the record.
    const int typeIdBytes = 4 + 36 * 2;
    struct Damage
    {
        const char *name;
        qint64 offset;
        QByteArray bytes;
        int rows;
    };
    // Each patch gives its length explicitly, since a C string would stop at the first zero byte.
    // Loading ends at the damaged record even if later ones are intact, so damage in the second
    // leaves 1 row. The length 0x7ffffffe is even, as a QString's byte count must be, and wrong by
    // its size alone. The parameter count lies 80 + 4 + 12 + 20 + 4 = 120 bytes into the record.
    const Damage damages[] = {
            {"version 2 in the third record", third + typeIdBytes, QByteArray("\0\0\0\2", 4), 2},
            {"version 0 in the second record", second + typeIdBytes, QByteArray(4, '\0'), 1},
            {"wrong type id", second + 4, QByteArray("X"), 1},
            {"huge type id length", second, QByteArray("\x7f\xff\xff\xfe", 4), 1},
            // After the header (80 bytes), the adapter id, "SN-B", five numbers and an empty name.
            {"huge params count", third + 80 + 4 + 12 + 20 + 4, QByteArray("\x7f\xff\xff\xff", 4),
             2},
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        QFile::remove(badPath());
        QByteArray bytes = whole;
        // As many bytes go in as come out, so the rest of the history keeps its offsets.
        bytes.replace(int(damage.offset), damage.bytes.size(), damage.bytes);
        writeFile(bytes);
        EventListModel model(nullptr);
        EXPECT_EQ(model.rowCount(), damage.rows);
        EXPECT_TRUE(QFile::exists(badPath()));

        // The next save rewrites the history without the damaged tail; the copy stays.
        CurrentItemsAggregator local;
        EventListModel writer(&local);
        local.setCurrentAdapterItemPtr(adapter);
        // Time stamp 99 matches no stored event, so the poll appends a row and triggers the save:
        // 2 surviving rows become 3.
        poll(writer, {{0, 2, "SN-A", 2, 99}});
        EXPECT_EQ(EventListModel(nullptr).rowCount(), writer.rowCount());
        QFile bad(badPath());
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        EXPECT_EQ(bad.readAll(), bytes);
    }
}

// Loading looks at the file as often for a long history as for a short one, not once per
// stored list.
TEST_F(EventListModelTest, LoadingLooksAtTheFileAsOftenWhateverItsLength)
{
    // Returns how many statx calls one load makes. It uses EXPECT because ASSERT needs a function
    // returning void.
    auto callsToLoad = [this](int length) {
        QList<Event> events;
        for (int i = 0; i < length; ++i)
            events.append({1, 76, "SN-A", 3, qulonglong(1700000000 + i), {45, i}});
        writeFile(history(events));
        // Taken after the file is written, so that work is not counted as part of the load.
        const int before = statxCalls;
        EventListModel model(nullptr);
        EXPECT_EQ(length, model.rowCount());
        return statxCalls - before;
    };
    // Comparing two lengths avoids a fixed number, which would depend on the Qt build. Each call
    // writes its own history, so it does not matter which one runs first.
    EXPECT_EQ(callsToLoad(3), callsToLoad(300));
}

TEST_F(EventListModelTest, FailedSaveKeepsTheFileAndTheRows)
{
    auto model = makeModel();
    poll(*model, {{0, 2, "SN-A", 2, 1}});
    const QByteArray before = fileBytes();
    // An empty result could also mean that the file is missing, and the comparisons below would
    // then prove nothing.
    ASSERT_FALSE(before.isEmpty());

    struct Case
    {
        EventListModel::SaveFault fault;
        const char *warning;
    };
    // One fault for each stage of a save, told apart by the warning it logs.
    const Case cases[] = {
            {EventListModel::SaveFault::Open, "Couldn't open file for writing."},
            {EventListModel::SaveFault::Write, "Couldn't write the event history"},
            {EventListModel::SaveFault::Commit, "Couldn't save the event history"},
    };
    int rows = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.warning);
        EventListModel::setSaveFaultForTesting(c.fault);
        // A new capture per case, so a warning from an earlier fault cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(model->saveEvents());
        // The failed save must not cost the row in memory. The stamps 11, 12 and 13 keep the new
        // events from being dropped as repeats.
        poll(*model, {{0, 2, "SN-A", 2, qulonglong(10 + rows)}});
        ++rows;
        EXPECT_EQ(model->rowCount(), rows);
        EXPECT_EQ(fileBytes(), before);
        EXPECT_TRUE(contains(log.texts(LogCapture::Warning), c.warning));
        // The history must be the sole match, so a failed save leaves neither a partial file nor a
        // .bad copy behind.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                          .entryList({QStringLiteral("events.dat*")}, QDir::Files),
                  QStringList{QFileInfo(path).fileName()});
    }
    EventListModel::setSaveFaultForTesting(EventListModel::SaveFault::None);
    // One good save catches up on all four rows, including the three whose own saves failed.
    EXPECT_TRUE(model->saveEvents());
    EXPECT_EQ(EventListModel(nullptr).rowCount(), rows);
}

TEST_F(EventListModelTest, AggregatorOutlivingItsDependentIsSilentOtherwiseLogged)
{
    // Covers both halves: in the first the model goes before the aggregator and nothing may be
    // logged, in the second the order is reversed.
    LogCapture log;
    {
        auto model = makeModel();
    }
    EXPECT_TRUE(log.texts(LogCapture::Error).empty());
    {
        auto local = std::make_unique<CurrentItemsAggregator>();
        EventListModel model(local.get());
        QSignalSpy spy(local.get(), &CurrentItemsAggregator::currentAdapterItemChanged);
        local->setCurrentAdapterItemPtr(adapter);
        local->setCurrentAdapterItemPtr(adapter); // a repeat is announced too
        EXPECT_EQ(spy.count(), 2);
        EXPECT_EQ(local->currentAdapterItem(), adapter.get());
        // Destroys the aggregator while the model still depends on it. The model's own destructor
        // then runs without it at the end of the block.
        local.reset();
        EXPECT_TRUE(contains(log.texts(LogCapture::Error), "Possible side effects affected!"));
    }
}

// The signals cross queued connections once their argument types are registered under the
// names they are spelled with, as the application's start-up does.
TEST_F(EventListModelTest, SignalsCrossQueuedConnections)
{
    // A queued call stores copies of its arguments, which Qt can make only for types its meta-type
    // system knows.
    qRegisterMetaType<EventItem::Ptr>("EventItem::Ptr");
    qRegisterMetaType<QVector<EventItem::Ptr>>("QVector<EventItem::Ptr>");
    auto model = makeModel();
    QObject receiver;
    QVector<EventItem::Ptr> received;
    // Sender and receiver share a thread, where the default connection would call directly, so
    // queueing has to be requested.
    QObject::connect(
            model.get(), &EventListModel::vdEventsReceived, &receiver,
            [&received](const QVector<EventItem::Ptr> &lst, bool) { received = lst; },
            Qt::QueuedConnection);
    // The spy is connected directly and records during the poll itself, independently of the
    // queued slot.
    QSignalSpy spy(model.get(), &EventListModel::eventsReceived);
    ASSERT_TRUE(spy.isValid());
    poll(*model, {{1, 2}});
    // Nothing has arrived yet, which shows that the call is really waiting in the queue until
    // events are processed.
    EXPECT_TRUE(received.isEmpty());
    QCoreApplication::processEvents();
    // Stops the test here if delivery failed, because first() on an empty vector is not allowed.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(RecordTest::properties(*received.first()),
              RecordTest::properties(*model->items().first()));
    EXPECT_EQ(spy.count(), 1);
}

} // namespace
