/*
 * Runs the list models against a simulated controller and checks what a user's actions and failed
 * reads do to them. A test changes the controller through a Bridge command or through
 * SimController, then calls poll(), which fetches the events and turns the event loop so that the
 * queued connections made in wire() reach the lists. Selecting an adapter takes a shorter path:
 * its signal refills the array and disk lists at once. Telemetry and connection signals are
 * collected in two vectors, which a test clears between steps to keep its counts exact.
 */
#include "AdapterListModel.h"
#include "BackgroundTaskListModel.h"
#include "BaseRAIDVolumeData.h"
#include "Bridge.h"
#include "BridgeLibrary.h"
#include "CreatePackageVD.h"
#include "CurrentItemsAggregator.h"
#include "DeviceConnectedData.h"
#include "EventListModel.h"
#include "ExtendedRAIDVolumeData.h"
#include "NotificationReceiver.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "SettingsManager.h"
#include "SimController.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Models;

namespace {

// Serials of the scenario's two adapters in list order: Desk is row 0, Shelf row 1.
const QString Desk = QStringLiteral("NVTB00000101");
const QString Shelf = QStringLiteral("NVTB00000102");

// Cuts one adapter out of the scenario file as compact JSON, in the form plugAtRescan() is given.
// A file that cannot be opened gives an empty string; a missing key or an index past the end gives
// "{}", because Qt's JSON getters fall back to empty values.
std::string fixtureAdapter(int index)
{
    QFile file(QStringLiteral(NOLVA_TWO_THUNDERBOLT_SCENARIO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject adapter = QJsonDocument::fromJson(file.readAll())
                                        .object()
                                        .value(QStringLiteral("controller"))
                                        .toObject()
                                        .value(QStringLiteral("adapters"))
                                        .toArray()
                                        .at(index)
                                        .toObject();
    return QJsonDocument(adapter).toJson(QJsonDocument::Compact).toStdString();
}

// Turns a record into one comparable line. The casts are tried independently, so a record that is
// both kinds of volume data collects both parts, as in "code 2 raid 1 drives 2 status 15", while a
// connected device gives "code 9" and its serial.
std::string describe(const Telemetry::ActionData::Ptr &record)
{
    std::string text = "code " + std::to_string(record->code());
    if (const auto *base = dynamic_cast<const Telemetry::BaseRAIDVolumeData *>(record.get()))
        text += " raid " + std::to_string(base->raidMode()) + " drives " +
                std::to_string(base->driveQuantity());
    if (const auto *alert = dynamic_cast<const Telemetry::ExtendedRAIDVolumeData *>(record.get()))
        text += " status " + std::to_string(alert->volumeStatus());
    if (const auto *device = dynamic_cast<const Telemetry::DeviceConnectedData *>(record.get()))
        text += " " + device->serial().toStdString();
    return text;
}

// The real road: the list models, the event list and the event poller over the Bridge front,
// the hub and libzrbridge.so (loaded by path) over the simulated controller with two
// Thunderbolt enclosures, wired as the application object wires them.
class ListModelsEndToEndTest : public ::testing::Test
{
protected:
    // Both settings must be in place before the first fetch goes through the Bridge. The last
    // argument of setenv lets it replace a value inherited from the environment.
    ListModelsEndToEndTest()
    {
        EXPECT_EQ(::setenv("NOLVA_SIM_SCENARIO", NOLVA_TWO_THUNDERBOLT_SCENARIO, 1), 0);
        Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    }

    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("lists-end-to-end"));
        ASSERT_TRUE(SettingsManager::initialize());
        // The history on disk outlives a test, so it is removed before the event model is created;
        // otherwise storedEventsOfClass() would count events of earlier runs.
        QFile::remove(SettingsManager::eventsFilePath());
        // A queued connection copies its arguments into an event, for which Qt has to know their
        // types, so they are registered before wire() connects anything.
        qRegisterMetaType<AdapterItem::Ptr>("AdapterItem::Ptr");
        qRegisterMetaType<PackageVDItem::Ptr>("PackageVDItem::Ptr");
        qRegisterMetaType<PDItem::Ptr>("PDItem::Ptr");
        qRegisterMetaType<EventItem::Ptr>("EventItem::Ptr");
        qRegisterMetaType<QVector<EventItem::Ptr>>("QVector<EventItem::Ptr>");
        Telemetry::registerActionDataMetaTypes();

        events = std::make_unique<EventListModel>(&aggregator);
        wire();
    }

    // Connections without a type are direct here, since all objects live in one thread:
    // adapters.fetchAll() has filled arrays and disks by the time it returns. Those marked Q wait
    // for the event loop, which poll() turns.
    void wire()
    {
        const auto Q = Qt::QueuedConnection;
        connect(&adapters, &AdapterListModel::currentItemChanged, &arrays,
                &PackageVDListModel::fetchAll);
        connect(&adapters, &AdapterListModel::currentItemChanged, &disks, &PDListModel::fetchAll);
        connect(&adapters, &AdapterListModel::currentItemChanged, &aggregator,
                &ProxyModels::CurrentItemsAggregator::setCurrentAdapterItemPtr);
        connect(&receiver, &NotificationReceiver::rawEventsReceived, events.get(),
                &EventListModel::processRAWEvents, Q);
        // A list that could not be read is tried again at each poll, with no event needed. The
        // second test depends on this to get its rows back.
        connect(&receiver, &NotificationReceiver::polled, &arrays,
                &PackageVDListModel::fetchIfNotRead, Q);
        connect(&receiver, &NotificationReceiver::polled, &disks, &PDListModel::fetchIfNotRead, Q);
        EventListModel *e = events.get();
        connect(e, &EventListModel::adapterEventsReceived, &adapters,
                &AdapterListModel::adapterEventListReceived, Q);
        connect(e, &EventListModel::miscEventsReceived, &adapters,
                &AdapterListModel::miscEventListReceived, Q);
        connect(e, &EventListModel::oemEventsReceived, &adapters,
                &AdapterListModel::oemEventListReceived, Q);
        connect(e, &EventListModel::internalForceUpdateEventsReceived, &adapters,
                &AdapterListModel::internalForceUpdateEventListReceived, Q);
        // Direct, while the fetchAll on the same signal is queued: the events are named during the
        // emission, before the adapter list is read again.
        connect(e, &EventListModel::internalBridgeEventsReceived, &adapters,
                &AdapterListModel::nameInternalBridgeEvents, Qt::DirectConnection);
        connect(e, &EventListModel::internalBridgeEventsReceived, &adapters,
                &AdapterListModel::fetchAll, Q);
        connect(e, &EventListModel::vdEventsReceived, &arrays,
                &PackageVDListModel::vdEventListReceived, Q);
        connect(e, &EventListModel::hdEventsReceived, &arrays,
                &PackageVDListModel::hdEventListReceived, Q);
        connect(e, &EventListModel::internalForceUpdateEventsReceived, &arrays,
                &PackageVDListModel::internalForceUpdateEventListReceived, Q);
        connect(e, &EventListModel::vdEventsReceived, &disks, &PDListModel::vdEventListReceived, Q);
        connect(e, &EventListModel::hdEventsReceived, &disks, &PDListModel::hdEventListReceived, Q);
        connect(e, &EventListModel::internalForceUpdateEventsReceived, &disks,
                &PDListModel::internalForceUpdateEventListReceived, Q);
        connect(e, &EventListModel::eventsReceived, &tasks,
                &BackgroundTaskListModel::eventDataListReceived, Q);
        connect(&adapters, &AdapterListModel::newAdapterSelected, &receiver,
                &NotificationReceiver::newAdapterSelected);
        // A failure leaves only wire(), but googletest then sees a fatal failure in SetUp() and
        // does not run the test body.
        ASSERT_TRUE(tasks.initExternalConnections(&adapters, &arrays, &disks));

        // Stores one entry per emission, even for an empty vector. So usage.size() counts signals
        // rather than records, and an empty entry means a signal that carried nothing.
        const auto keep = [this](std::vector<Telemetry::ActionData::Ptr> data) {
            std::vector<std::string> texts;
            for (const auto &record : data)
                texts.push_back(describe(record));
            usage.push_back(texts);
        };
        connect(&adapters, &AdapterListModel::telemetryRecordFound, keep);
        connect(&arrays, &PackageVDListModel::telemetryRecordFound, keep);
        connect(&adapters, &AdapterListModel::newAdapterConnected,
                [this](const QString &serial) { connected.push_back(serial); });
    }

    // The fixture is not a QObject, so these two wrappers give it the short connect() form. This
    // one takes a receiver and an optional type; the one below takes a functor, which runs
    // directly in the emitting call.
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void connect(Sender *sender, Signal signal, Receiver *receiver, Slot slot,
                 Qt::ConnectionType type = Qt::AutoConnection)
    {
        QObject::connect(sender, signal, receiver, slot, type);
    }
    template <typename Sender, typename Signal, typename Functor>
    void connect(Sender *sender, Signal signal, Functor functor)
    {
        QObject::connect(sender, signal, functor);
    }

    // One poll, then every queued step of the fan-out.
    bool poll()
    {
        const bool found = receiver.fetchAllEvents();
        // A queued slot may itself emit and queue more, as when raw events become array events and
        // those cause further signals. Several turns leave room for such chains; a check made
        // after a single step could see half-updated lists.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
        return found;
    }

    // Loads the history into a second model, so the count shows what was really stored and not
    // what the live model holds in memory.
    int storedEventsOfClass(int evtClass) const
    {
        EventListModel reloaded(nullptr);
        int count = 0;
        for (const EventItem::Ptr &event : reloaded.items())
            count += event->evtClass() == evtClass ? 1 : 0;
        return count;
    }

    // The order of the members matters. The application needs argc and argv and must exist before
    // the models, and events comes after aggregator because it is given its address; destruction
    // runs in reverse, so events goes first.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    ProxyModels::CurrentItemsAggregator aggregator;
    AdapterListModel adapters;
    PackageVDListModel arrays;
    PDListModel disks;
    BackgroundTaskListModel tasks;
    NotificationReceiver receiver;
    std::unique_ptr<EventListModel> events;
    std::vector<std::vector<std::string>> usage;
    std::vector<QString> connected;
};

TEST_F(ListModelsEndToEndTest, ArrayLifeAndEnclosurePlugs)
{
    using Texts = std::vector<std::string>;
    // The same controller that the loaded library drives, so a change made here shows up in what
    // the Bridge reads.
    auto &sim = Nolva::Sim::SimController::instance();

    // Start-up: the adapters are listed, the first current and selected; its lists fill.
    ASSERT_TRUE(adapters.fetchAll());
    ASSERT_EQ(adapters.count(), 2);
    EXPECT_EQ(adapters.currentItem()->serial(), Desk);
    EXPECT_EQ(Bridge::currentAdapterSerial(), Desk);
    EXPECT_EQ(adapters.items().at(1)->serial(), Shelf);
    // No event loop has turned yet: the three disks are here because selecting the adapter fetched
    // them directly.
    EXPECT_EQ(disks.count(), 3);
    EXPECT_EQ(arrays.count(), 0);
    EXPECT_TRUE(disks.items().at(0)->isFree());
    // Desk became the current adapter, so Shelf alone is announced as newly connected, and neither
    // leaves a telemetry record at start-up.
    EXPECT_EQ(connected, std::vector<QString>{Shelf});
    EXPECT_TRUE(usage.empty());
    // Drains what start-up left waiting, then empties both collectors so that the exact counts
    // below belong to the array alone.
    poll();
    usage.clear();
    connected.clear();

    // A RAID 1 over two free disks with a background initialisation, then one poll.
    Commands::CreatePackageVD create;
    create.setName(QStringLiteral("Mirror"));
    create.setRaid(EnumTypes::RAID_1);
    create.setDisks({1, 2});
    create.setInitType(EnumTypes::Init_BackGround);
    // Zero means success. The lists are checked only after the poll, which carries the
    // controller's events to them.
    ASSERT_EQ(Bridge::sendCommand(&create), 0);
    EXPECT_TRUE(poll());

    ASSERT_EQ(arrays.count(), 1);
    EXPECT_EQ(arrays.items().at(0)->name(), QStringLiteral("Mirror"));
    EXPECT_EQ(arrays.items().at(0)->raid(), EnumTypes::RAID_1);
    EXPECT_EQ(arrays.currentItem(), arrays.items().at(0).get());
    EXPECT_TRUE(disks.items().at(0)->isAssigned());
    ASSERT_EQ(tasks.count(), 1);
    const BackgroundTaskItem::Ptr task = tasks.items().at(0);
    EXPECT_TRUE(task->vdTaskType());
    EXPECT_EQ(task->vdBGAType(), EnumTypes::VDBGA_InitBackGround);
    EXPECT_TRUE(task->running());
    EXPECT_GT(storedEventsOfClass(EnumTypes::EvtClass_VD), 0);
    // One poll brings four signals from the two senders that share keep. The new array is recorded
    // in the first, and the next two are empty.
    ASSERT_EQ(usage.size(), 4u);
    EXPECT_EQ(usage[0], Texts{"code 0 raid 1 drives 2"});
    EXPECT_EQ(usage[1], Texts{});
    EXPECT_EQ(usage[2], Texts{});
    usage.clear();

    // Ticked to completion and polled: the task is ready and finished; the array is optimal.
    sim.tick(100);
    EXPECT_TRUE(poll());
    ASSERT_EQ(tasks.count(), 1);
    EXPECT_TRUE(tasks.items().at(0)->ready());
    EXPECT_EQ(tasks.items().at(0)->percentage(), 100);
    EXPECT_TRUE(tasks.items().at(0)->taskFinished());
    EXPECT_EQ(tasks.readyStatusCount(), 1);
    ASSERT_EQ(usage.size(), 4u);
    // The finished array is reported in the fourth signal. Its text has a status because this
    // record is ExtendedRAIDVolumeData, unlike the one for the creation.
    EXPECT_EQ(usage[3], Texts{"code 2 raid 1 drives 2 status 15"});
    usage.clear();

    // The second enclosure leaves and comes back.
    ASSERT_TRUE(sim.unplugAtRescan(1));
    EXPECT_TRUE(poll());
    ASSERT_EQ(adapters.count(), 1);
    EXPECT_EQ(adapters.currentItem()->serial(), Desk);
    EXPECT_TRUE(connected.empty());
    EXPECT_TRUE(usage.empty());

    // The same fixture entry brings the same serial back. Desk has to stay current, so the return
    // must not move the selection.
    ASSERT_TRUE(sim.plugAtRescan(fixtureAdapter(1)));
    EXPECT_TRUE(poll());
    ASSERT_EQ(adapters.count(), 2);
    EXPECT_EQ(adapters.items().at(1)->serial(), Shelf);
    EXPECT_EQ(adapters.currentItem()->serial(), Desk);
    EXPECT_EQ(connected, std::vector<QString>{Shelf});
    // Comparing the whole vector also proves that there was one signal only, with a single record
    // in it.
    EXPECT_EQ(usage, std::vector<Texts>{Texts{"code 9 " + Shelf.toStdString()}});
    // Bridge events make the adapter list refresh but are not kept in the stored history, unlike
    // the array events counted above.
    EXPECT_EQ(storedEventsOfClass(EnumTypes::EvtClass_INTERNAL_BRIDGE), 0);
}

// A list the device cannot read is not read, never empty: no rows, `readable` false, and the
// next fetch that reads it brings the rows back. An enclosure without arrays reads as empty.
TEST_F(ListModelsEndToEndTest, UnreadListsAreNotEmpty)
{
    auto &sim = Nolva::Sim::SimController::instance();
    ASSERT_TRUE(adapters.fetchAll());
    ASSERT_EQ(adapters.currentItem()->serial(), Desk);
    EXPECT_TRUE(arrays.readable());
    ASSERT_EQ(disks.count(), 3);
    EXPECT_TRUE(disks.readable());
    poll();
    // The controller is shared by the tests of one process, so the array of an earlier test may
    // still exist. Creating one only when there is none gives exactly one array in any order of
    // tests.
    if (arrays.count() == 0) {
        Commands::CreatePackageVD create;
        create.setName(QStringLiteral("Mirror"));
        create.setRaid(EnumTypes::RAID_1);
        create.setDisks({1, 2});
        ASSERT_EQ(Bridge::sendCommand(&create), 0);
        poll();
    }
    ASSERT_EQ(arrays.count(), 1);

    // What a receiver of a row signal sees: never read and empty while the list is not read.
    std::vector<std::string> seen;
    // Reads the flag and the row count at the moment of the signal, giving texts such as "arrays
    // not read 0".
    const auto note = [&seen](const char *list, const AbstractListModel &model, bool readable) {
        seen.push_back(std::string(list) + (readable ? " read " : " not read ") +
                       std::to_string(model.count()));
    };
    QObject::connect(&arrays, &QAbstractItemModel::rowsRemoved,
                     [&] { note("arrays", arrays, arrays.readable()); });
    QObject::connect(&arrays, &QAbstractItemModel::rowsInserted,
                     [&] { note("arrays", arrays, arrays.readable()); });
    QObject::connect(&disks, &QAbstractItemModel::rowsRemoved,
                     [&] { note("disks", disks, disks.readable()); });
    QObject::connect(&disks, &QAbstractItemModel::rowsInserted,
                     [&] { note("disks", disks, disks.readable()); });

    struct Case
    {
        // Library functions made to fail together; the two flags tell which lists must still be
        // readable meanwhile.
        std::vector<std::string> failing;
        bool arraysRead;
        bool disksRead;
    };
    // Losing either of the first two functions costs the arrays but not the disks. The third case
    // fails two functions at once and costs the disks alone.
    const Case cases[] = {
            {{"ZR_DG_GetInfo"}, false, true},
            {{"ZR_LD_GetInfo"}, false, true},
            {{"ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failing.front());
        seen.clear();
        // The faults last until clearFaults(), so the poll further down runs into them as well.
        for (const std::string &function : c.failing)
            ASSERT_TRUE(sim.failAlwaysOn(0, function, 1));
        // At the Bridge a failed read shows as an empty text, and the models have to tell that
        // apart from a list without elements.
        EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD).isEmpty(), !c.arraysRead);
        EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_PD).isEmpty(), !c.disksRead);
        // New spies for each case, so every count starts at zero: the list that is lost signals
        // once, the other not at all.
        QSignalSpy arraysReadable(&arrays, &PackageVDListModel::readableChanged);
        QSignalSpy disksReadable(&disks, &PDListModel::readableChanged);
        arrays.fetchAll();
        disks.fetchAll();
        EXPECT_EQ(arrays.readable(), c.arraysRead);
        EXPECT_EQ(arrays.count(), c.arraysRead ? 1 : 0);
        // The current item must go with the rows, or it would point at an array that is no longer
        // listed.
        EXPECT_EQ(arrays.currentItem() != nullptr, c.arraysRead);
        EXPECT_EQ(disks.readable(), c.disksRead);
        EXPECT_EQ(disks.count(), c.disksRead ? 3 : 0);
        EXPECT_EQ(arraysReadable.count(), c.arraysRead ? 0 : 1);
        EXPECT_EQ(disksReadable.count(), c.disksRead ? 0 : 1);

        // Each poll reads it again: still not read.
        poll();
        EXPECT_EQ(arrays.readable(), c.arraysRead);
        EXPECT_EQ(disks.readable(), c.disksRead);
        EXPECT_EQ(arrays.count(), c.arraysRead ? 1 : 0);

        // Readable again: the next poll brings the rows back.
        sim.clearFaults();
        poll();
        EXPECT_TRUE(arrays.readable());
        EXPECT_TRUE(disks.readable());
        ASSERT_EQ(arrays.count(), 1);
        EXPECT_EQ(arrays.currentItem()->name(), QStringLiteral("Mirror"));
        EXPECT_EQ(disks.count(), 3);
        // For the first case this gives "arrays not read 0" and then "arrays not read 1": rows
        // return before the flag turns true, so no receiver sees a readable list that is still
        // empty. The list that stayed readable must add no entry.
        const std::string list = c.arraysRead ? "disks" : "arrays";
        const std::string rows = c.arraysRead ? "3" : "1";
        EXPECT_EQ(seen, (std::vector<std::string>{list + " not read 0", list + " not read " + rows}));
    }
}

} // namespace
