#include "EventSortingProxyModel.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "CurrentItemsAggregator.h"
#include "EventListModel.h"
#include "HidLegendConstants.h"
#include "NotificationReceiver.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "SettingsManager.h"
#include "SimHidLegendEnclosure.h"
#include "SimTwoBayEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"
#include "TwoBayFamilies.h"
#include "XmlAnswerReader.h"
#include "ZADUrivuzi2.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

const std::string Replacement = "\xef\xbf\xbd"; // U+FFFD

// The two-bay back end's clock, which the test never moves: short polls take real time and
// every longer pause a hundredth of its length, so an answer's time-out never passes while a
// loaded machine still serves the transfer.
class TwoBayClock : public SlicedClock
{
public:
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        if (duration > 1ms)
            std::this_thread::sleep_for(duration / 100);
        SlicedClock::sleepFor(duration);
    }
};

// Simulated enclosures of both native families on the program's own road: the simulated buses
// as the platform back ends, the hub built by the Bridge front over the program's back ends of
// the two families (no controller), and the list models, the event list and the event poller over
// it, wired as the application wires them. The Notifications page's filter is an event view whose
// adapter serial is the current adapter's.
class EnclosureListsTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("enclosure-lists"));
        ASSERT_TRUE(SettingsManager::initialize());
        QFile::remove(SettingsManager::eventsFilePath());
        qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
        qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
        qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");
        qRegisterMetaType<Models::EventItem::Ptr>("EventItem::Ptr");
        qRegisterMetaType<QVector<Models::EventItem::Ptr>>("QVector<EventItem::Ptr>");
    }

    void TearDown() override
    {
        page.reset();
        receiver.reset();
        eventList.reset();
        diskList.reset();
        arrayList.reset();
        adapterList.reset();
        Bridge::releaseAdapterWrapper();
        Bridge::setBackendFactories(Bridge::defaultBackendFactories());
        hidLegend.clear();
        twoBay.clear();
        TransportTest::TearDown();
    }

    // A HID-legend enclosure in JBOD with two disks; its HID serial is serial.
    void plugHidLegend(const std::string &serial, Sim::SimHidLegendSetup setup)
    {
        setup.raidMode = 3;
        setup.lastArrayMode = 3;
        setup.rebuildSteps = 0;
        for (Sim::SimHidLegendBay &bay : setup.bays) {
            bay.sectors = 1000000000ull;
            if (bay.model.empty()) {
                bay.model = "Model";
                bay.serial = "Serial";
                bay.firmware = "FW";
            }
        }
        auto enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &enclosureClock);
        addDevice("/sim/hid/" + serial, Sim::SimHidLegendEnclosure::reportDescriptor(),
                  [&](Sim::SimHidDeviceSetup &device) {
                      device.vendorId = HidLegend::kVendorId;
                      device.productId = HidLegend::kProductIdZADUrivuzi2;
                      device.serialNumber = serial;
                      device.responder = enclosure;
                  });
        hidLegend[serial] = enclosure;
    }

    // A Korvel two-bay enclosure in JBOD; its HID serial is serial.
    void plugTwoBay(const std::string &serial, Sim::SimTwoBaySetup setup)
    {
        setup.raidMode = 3;
        setup.lastArrayMode = 3;
        const std::string path = "/sim/hid/" + serial;
        auto enclosure = std::make_shared<Sim::SimTwoBayEnclosure>(
                setup,
                [this, path](const std::vector<uint8_t> &report) {
                    return bus->pushInput(path, report);
                },
                disks, HidLegend::kVendorId, TwoBay::kProductIdKorvel, &enclosureClock);
        addDevice(path, Sim::SimTwoBayEnclosure::reportDescriptor(true),
                  [&](Sim::SimHidDeviceSetup &device) {
                      device.vendorId = HidLegend::kVendorId;
                      device.productId = TwoBay::kProductIdKorvel;
                      device.serialNumber = serial;
                      device.responder = enclosure;
                  });
        twoBay[serial] = enclosure;
    }

    bool pullDisk(const std::string &serial, unsigned bay)
    {
        if (hidLegend.count(serial))
            return hidLegend[serial]->pullDisk(bay);
        return twoBay.count(serial) && twoBay[serial]->pullDisk(bay);
    }

    // The hub over the enclosures plugged so far, and the models over the hub.
    void start()
    {
        HIDLegendAdapterSettings hidLegendSettings;
        hidLegendSettings.clock = &hidLegendClock;
        hidLegendSettings.ipcClock = &hidLegendClock;
        Bridge::setBackendFactories({
                [this] { return std::make_unique<Korvel::BridgeWrapper>(twoBayClock); },
                [hidLegendSettings] {
                    return std::make_unique<ZADUrivuzi2::BridgeWrapper>(hidLegendSettings);
                },
        });
        Bridge::createAdapterWrapper();
        adapterList = std::make_unique<Models::AdapterListModel>();
        arrayList = std::make_unique<Models::PackageVDListModel>();
        diskList = std::make_unique<Models::PDListModel>();
        eventList = std::make_unique<Models::EventListModel>(&current);
        receiver = std::make_unique<NotificationReceiver>();
        page = std::make_unique<ProxyModels::EventSortingProxyModel>();
        page->setSourceModel(eventList.get());

        const auto queued = Qt::QueuedConnection;
        QObject::connect(adapterList.get(), &Models::AdapterListModel::currentItemChanged,
                         arrayList.get(), &Models::PackageVDListModel::fetchAll);
        QObject::connect(adapterList.get(), &Models::AdapterListModel::currentItemChanged,
                         diskList.get(), &Models::PDListModel::fetchAll);
        QObject::connect(adapterList.get(), &Models::AdapterListModel::currentItemChanged, &current,
                         &ProxyModels::CurrentItemsAggregator::setCurrentAdapterItemPtr);
        QObject::connect(adapterList.get(), &Models::AdapterListModel::newAdapterSelected,
                         receiver.get(), &NotificationReceiver::newAdapterSelected);
        QObject::connect(receiver.get(), &NotificationReceiver::rawEventsReceived, eventList.get(),
                         &Models::EventListModel::processRAWEvents, queued);
        Models::EventListModel *e = eventList.get();
        QObject::connect(e, &Models::EventListModel::hdEventsReceived, diskList.get(),
                         &Models::PDListModel::hdEventListReceived, queued);
        QObject::connect(e, &Models::EventListModel::internalBridgeEventsReceived,
                         adapterList.get(), &Models::AdapterListModel::fetchAll, queued);
        QObject::connect(e, &Models::EventListModel::internalForceUpdateEventsReceived,
                         diskList.get(), &Models::PDListModel::internalForceUpdateEventListReceived,
                         queued);
        adapterList->fetchAll();
        receiver->init();
    }

    // Runs the GUI thread's queued work until condition holds, at most 5000 rounds. Each round
    // moves the HID-legend back end's clock by 2 ms after a real millisecond, so that its
    // one-second event tick comes round while its transfers' time-outs pass no more than about
    // three times as fast as real time.
    bool pollUntil(const std::function<bool()> &condition)
    {
        for (int round = 0; round < 5000; ++round) {
            QCoreApplication::processEvents();
            if (condition())
                return true;
            std::this_thread::sleep_for(1ms);
            hidLegendClock.advance(2ms);
        }
        QCoreApplication::processEvents();
        return condition();
    }

    Models::AdapterItem *adapter(const std::string &serial) const
    {
        for (const Models::AdapterItem::Ptr &item : adapterList->items()) {
            if (item && item->serial() == QString::fromStdString(serial))
                return item.get();
        }
        return nullptr;
    }

    bool listsEvery(const std::vector<std::string> &serials)
    {
        adapterList->fetchAll();
        for (const std::string &serial : serials) {
            if (!adapter(serial))
                return false;
        }
        return adapterList->items().size() == int(serials.size());
    }

    // Makes the adapter current, as a click on its row does, and its disks and array listed
    // with their details.
    bool select(const std::string &serial)
    {
        adapterList->extendItem(QString::fromStdString(serial));
        if (!adapterList->currentItem() ||
            adapterList->currentItem()->serial() != QString::fromStdString(serial))
            return false;
        page->setAdapterSN(adapterList->currentItem()->serial());
        return pollUntil([&] {
            diskList->fetchAll();
            arrayList->fetchAll();
            const auto &rows = diskList->items();
            return rows.size() == 2 && !arrayList->items().isEmpty() &&
                   std::all_of(rows.begin(), rows.end(), [](const Models::PDItem::Ptr &disk) {
                       return !disk->model().isEmpty() && !disk->serial().isEmpty() &&
                              !disk->firmware().isEmpty();
                   });
        });
    }

    std::string listedSerials() const
    {
        std::string text;
        for (const Models::AdapterItem::Ptr &item : adapterList->items())
            text += " " + item->serial().toStdString();
        return text;
    }

    std::string describeLists() const
    {
        std::string text = std::to_string(diskList->items().size()) + " disks";
        for (const Models::PDItem::Ptr &disk : diskList->items())
            text += " [" + disk->rawXml().toStdString() + "]";
        text += ", " + std::to_string(arrayList->items().size()) + " arrays";
        for (const Models::PackageVDItem::Ptr &array : arrayList->items())
            text += " [" + array->rawXml().toStdString() + "]";
        return text;
    }

    // The disk-gone events the Notifications page shows for its adapter.
    int shownPlugOuts() const
    {
        int count = 0;
        for (int row = 0; row < page->count(); ++row) {
            if (page->get(row, QStringLiteral("evtClass")).toInt() == EnumTypes::EvtClass_HD &&
                page->get(row, QStringLiteral("code")).toInt() == 8)
                ++count;
        }
        return count;
    }

    // Pulls a disk of the current enclosure and polls its events until the page shows the
    // disk gone.
    bool pageShowsDiskPulled(const std::string &serial)
    {
        if (!pullDisk(serial, 1))
            return false;
        return pollUntil([&] {
            receiver->fetchAllEvents();
            QCoreApplication::processEvents();
            return shownPlugOuts() == 1;
        });
    }

    int argc = 1;
    char programName[5] = "test";
    char *argv[1] = {programName};
    QCoreApplication application{argc, argv};
    SlicedClock hidLegendClock;
    TwoBayClock twoBayClock;
    // The enclosures' own timers stay still.
    Platform::FakeSteadyClock enclosureClock;
    std::map<std::string, std::shared_ptr<Sim::SimHidLegendEnclosure>> hidLegend;
    std::map<std::string, std::shared_ptr<Sim::SimTwoBayEnclosure>> twoBay;
    ProxyModels::CurrentItemsAggregator current;
    std::unique_ptr<Models::AdapterListModel> adapterList;
    std::unique_ptr<Models::PackageVDListModel> arrayList;
    std::unique_ptr<Models::PDListModel> diskList;
    std::unique_ptr<Models::EventListModel> eventList;
    std::unique_ptr<NotificationReceiver> receiver;
    std::unique_ptr<ProxyModels::EventSortingProxyModel> page;
};

// A HID-legend enclosure is listed by its HID serial, and the unit serial it gives over the
// report protocol is another text: its events reach the Notifications page of that adapter,
// and only that page.
TEST_F(EnclosureListsTest, HidLegendEventsReachTheNotificationsPageOfTheirAdapter)
{
    Sim::SimHidLegendSetup first;
    first.unitSerial = "PAGEUNITSERIAL0A";
    Sim::SimHidLegendSetup second;
    second.unitSerial = "PAGEUNITSERIAL0B";
    plugHidLegend("HL-PAGE-A", first);
    plugHidLegend("HL-PAGE-B", second);
    start();
    ASSERT_TRUE(pollUntil([&] { return listsEvery({"HL-PAGE-A", "HL-PAGE-B"}); }));

    ASSERT_TRUE(select("HL-PAGE-A"));
    ASSERT_TRUE(pageShowsDiskPulled("HL-PAGE-A"))
            << page->count() << " of " << eventList->count() << " events shown";
    page->setAdapterSN(QStringLiteral("HL-PAGE-B"));
    EXPECT_EQ(shownPlugOuts(), 0) << "the other enclosure's page";
}

struct TextCase
{
    std::string name;
    std::string lie;   // the bytes an enclosure puts in each of its texts
    std::string shown; // what the lists show in their place
    bool endsText;     // the lie ends the text: only what precedes it is shown
};

void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.name;
}

std::vector<TextCase> textCases()
{
    const std::string R = Replacement;
    std::vector<TextCase> cases = {
            {"NUL", std::string(1, '\0'), "", true},
            {"TabLineFeedReturn", "\t\n\r", "\t\n\r", false},
            {"DEL", "\x7f", "\x7f", false},
            {"EscSequence", "\x1b[31m", R + "[31m", false},
            {"EscCsiClear",
             "\x1b[2J\x1b"
             "c",
             R + "[2J" + R + "c", false},
            {"InvalidUtf8", "\xff\xc3(", R + R + "(", false},
            {"EncodedSurrogate", "\xed\xa0\x80", R + R + R, false},
            {"NonCharacter", "\xef\xbf\xbf", R, false},
            {"CdataEnd", "]]>", "]]>", false},
            {"Markup", "<&lt;>", "<&lt;>", false},
    };
    // Every other control byte, four to a text.
    std::string group;
    std::string shown;
    for (int byte = 1; byte < 0x20; ++byte) {
        if (byte == '\t' || byte == '\n' || byte == '\r')
            continue;
        group += char(byte);
        shown += R;
        if (group.size() == 4 || byte == 0x1f) {
            char name[32];
            std::snprintf(name, sizeof name, "Controls%02XTo%02X",
                          unsigned(static_cast<unsigned char>(group.front())), unsigned(byte));
            cases.push_back({name, group, shown, false});
            group.clear();
            shown.clear();
        }
    }
    return cases;
}

// A text as the enclosure gives it, and as the lists show it.
std::string lying(const TextCase &c, const std::string &before, const std::string &after)
{
    return before + c.lie + after;
}
QString shown(const TextCase &c, const std::string &before, const std::string &after)
{
    return QString::fromStdString(c.endsText ? before : before + c.shown + after);
}

class DeviceTextTest
    : public EnclosureListsTest
    , public ::testing::WithParamInterface<TextCase>
{
protected:
    // Disk texts, the enclosure's alias and serial all carry the lie.
    static Sim::SimHidLegendSetup lyingHidLegend(const TextCase &c)
    {
        Sim::SimHidLegendSetup setup;
        setup.alias = lying(c, "A", "z");
        setup.firmware = lying(c, "FW", "1");
        setup.unitSerial = lying(c, "U", "");
        setup.unitSerial.resize(16, 'X');
        for (Sim::SimHidLegendBay &bay : setup.bays) {
            bay.model = lying(c, "M", "odel");
            bay.serial = lying(c, "S", "N");
            bay.firmware = lying(c, "F", "w");
        }
        return setup;
    }
    static Sim::SimTwoBaySetup lyingTwoBay(const TextCase &c)
    {
        Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Korvel);
        setup.alias = lying(c, "A", "z");
        setup.bridgeSerial = lying(c, "U", "X");
        for (Sim::SimTwoBayBay &bay : setup.bays) {
            bay.model = lying(c, "M", "odel");
            bay.serial = lying(c, "S", "N");
            bay.firmware = lying(c, "F", "w");
        }
        return setup;
    }

    // The current enclosure's disks show their texts with the replacement.
    void expectDiskTexts(const TextCase &c)
    {
        for (const Models::PDItem::Ptr &disk : diskList->items()) {
            EXPECT_EQ(disk->model(), shown(c, "M", "odel"));
            EXPECT_EQ(disk->serial(), shown(c, "S", "N"));
            EXPECT_EQ(disk->firmware(), shown(c, "F", "w"));
        }
    }
    // The current enclosure's array answer reads, with the unit serial in its platform block.
    void expectBridgeSerial(const QString &expected)
    {
        ASSERT_EQ(arrayList->items().size(), 1);
        const XmlAnswerReader reader(arrayList->items().first()->rawXml());
        ASSERT_TRUE(reader.hasChildNodes()) << arrayList->items().first()->rawXml().toStdString();
        EXPECT_EQ(reader.documentElement()
                          .firstChildElement(QStringLiteral("PlatformSpecific"))
                          .firstChildElement(QStringLiteral("USBBridgeSerial"))
                          .text(),
                  expected);
    }
};

// One enclosure of each family lies in every text it gives; beside them a clean one of each.
// Every enclosure is listed, every text is shown with its replacement, and every enclosure's
// events reach its page.
TEST_P(DeviceTextTest, EveryEnclosureIsListedAndEveryTextShownWithItsReplacement)
{
    const TextCase &c = GetParam();
    plugHidLegend("LIE-HL", lyingHidLegend(c));
    plugTwoBay("LIE-2B", lyingTwoBay(c));
    plugHidLegend("CLEAN-HL", Sim::SimHidLegendSetup());
    plugTwoBay("CLEAN-2B", Sim::twoBayPreset(Sim::SimTwoBayFamily::Korvel));
    start();
    const std::vector<std::string> all = {"CLEAN-2B", "CLEAN-HL", "LIE-2B", "LIE-HL"};
    ASSERT_TRUE(pollUntil([&] { return listsEvery(all); })) << "listed:" << listedSerials();

    EXPECT_EQ(adapter("LIE-HL")->alias(), shown(c, "A", "z"));
    EXPECT_EQ(adapter("LIE-HL")->nxpVersion(), shown(c, "FW", "1"));
    EXPECT_EQ(adapter("LIE-2B")->alias(), shown(c, "A", "z"));

    ASSERT_TRUE(select("LIE-HL")) << describeLists();
    expectDiskTexts(c);
    expectBridgeSerial(c.endsText ? QStringLiteral("U")
                                  : shown(c, "U", std::string(15 - c.lie.size(), 'X')));
    ASSERT_TRUE(select("LIE-2B")) << describeLists();
    expectDiskTexts(c);
    expectBridgeSerial(shown(c, "U", "X"));

    for (const std::string &serial : all) {
        SCOPED_TRACE(serial);
        ASSERT_TRUE(select(serial)) << describeLists();
        EXPECT_TRUE(pageShowsDiskPulled(serial))
                << page->count() << " of " << eventList->count() << " events shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DeviceTextTest, ::testing::ValuesIn(textCases()),
                         [](const ::testing::TestParamInfo<TextCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
