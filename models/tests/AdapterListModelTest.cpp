/*
 * Drives the enclosure list against a fake back end and checks what it shows, signals and asks
 * for. A test sets the answers for the whole list and, where needed, for single enclosures, then
 * calls a fetch or chooses a row; nothing reaches the model until such a call reads the answers.
 * Two records are compared with expectations: the text of the model's signals in order, and the
 * back end's log of calls. Time comes from a clock member that tests move by hand, which makes the
 * reconnect intervals exact. Several tests run a table of steps or cases, where steps build on the
 * state left by the one before.
 */
#include "AdapterListModel.h"
#include "Bridge.h"
#include "DeviceConnectedData.h"
#include "ListBackend.h"
#include "SystemClock.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Models;

namespace {

const QString A = QStringLiteral("SERIAL-A");
const QString B = QStringLiteral("SERIAL-B");

class AdapterListModelTest : public ::testing::Test
{
protected:
    AdapterListModelTest()
    {
        // The source is process-wide and reads this fixture's clock, so changing the member moves
        // the time that the models see.
        SystemClock::setSourceForTesting([this] { return clock; });
        fake = install.backend();
    }
    // Restores the system clock; a source left in place would read a destroyed fixture.
    ~AdapterListModelTest() override { SystemClock::setSourceForTesting({}); }

    void setAdapters(const QStringList &elements)
    {
        // Replaces the whole list answer. A model shows the change at its next read, not at this
        // call.
        fake->setAdapters(listXml("Adapters", elements));
    }

    // Every signal of the list, in order, as text.
    void record(AdapterListModel &model)
    {
        // Connections last as long as the model, so signals from before this call are missing from
        // the text and a second call for one model would write each entry twice.
        QObject::connect(&model, &AdapterListModel::currentItemChanged,
                         [this](const AdapterItem::Ptr &item) {
                             seen.push_back("current " +
                                            (item ? item->serial().toStdString() : "null"));
                         });
        QObject::connect(&model, &AdapterListModel::newAdapterSelected,
                         [this] { seen.push_back("selected"); });
        QObject::connect(&model, &AdapterListModel::newAdapterConnected,
                         [this](const QString &serial) {
                             seen.push_back("connected " + serial.toStdString());
                         });
        QObject::connect(&model, &AdapterListModel::telemetryRecordFound,
                         [this](std::vector<Telemetry::ActionData::Ptr> data) {
                             std::string text = "telemetry";
                             for (const auto &record : data) {
                                 // A record of another type shows as "?", so an unexpected kind of
                                 // report fails the comparison instead of being passed over.
                                 const auto *device =
                                         dynamic_cast<Telemetry::DeviceConnectedData *>(
                                                 record.get());
                                 text += " " + (device ? device->serial().toStdString() : "?");
                             }
                             seen.push_back(text);
                         });
    }

    std::vector<std::string> selections() const
    {
        std::vector<std::string> found;
        // Log entries start with a two-character mark such as "L:"; cutting it leaves
        // "selectAdapter(SERIAL-A)".
        for (const std::string &entry : install.log->matching("selectAdapter("))
            found.push_back(entry.substr(2));
        return found;
    }

    // A fixed starting time in seconds since the epoch; tests add to it and never wait.
    qint64 clock = 1700000000;
    ListBackendInstall install;
    ListBackend *fake = nullptr;
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    std::vector<std::string> seen;
};

TEST_F(AdapterListModelTest, RoleTable)
{
    AdapterListModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // The roles run without a gap from 257 to 305, which makes 49. Inserting a property in the
    // middle would shift the numbers after it, and the pairs below would show it.
    ASSERT_EQ(roles.size(), 49);
    const std::pair<int, const char *> expected[] = {
            {257, "adapterLinkType"},
            {275, "serial"},
            {284, "encrypted"},
            {285, "adapterLinkTypeDescription"},
            {288, "supportStripeSizeString"},
            {289, "subDeviceCurrentName"},
            {290, "subDeviceCurrentNamePostfix"},
            {291, "supportAlias"},
            {303, "supportOEMCommandImmediatelyExecuting"},
            {304, "alike"},
            {305, "held"}};
    for (const auto &[role, roleName] : expected)
        EXPECT_EQ(roles.value(role), roleName) << role;
    EXPECT_EQ(model.roleForName(QStringLiteral("serial")), 275);
}

TEST_F(AdapterListModelTest, FirstFetchOfTwoAdapters)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1)});
    // The alias is in B's single answer and not in the list answer, so finding "Shelf" in the row
    // proves that a fetch also reads each enclosure by itself.
    fake->setSingle("Adapter", B,
                    adapterXml(B, 1, 1, 0,
                               QStringLiteral("<Alias>Shelf</Alias>"
                                              "<SupportAlias>1</SupportAlias>")));
    AdapterListModel model;
    record(model);
    QSignalSpy postfixes(&model, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(model.fetchAll());

    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.items().at(0)->serial(), A);
    EXPECT_EQ(model.currentItem(), model.items().at(0).get());
    EXPECT_EQ(model.items().at(1)->alias(), QStringLiteral("Shelf"));
    EXPECT_TRUE(model.get(1, QStringLiteral("supportAlias")).toBool());
    EXPECT_EQ(model.get(1, QStringLiteral("subDeviceCurrentName")).toString(),
              QStringLiteral("Shelf"));
    // The number tells equal names apart. B is called "Shelf" and A goes by another name, so both
    // are number 1.
    EXPECT_EQ(model.items().at(0)->subDeviceCurrentNamePostfix(), 1);
    EXPECT_EQ(model.items().at(1)->subDeviceCurrentNamePostfix(), 1);
    EXPECT_EQ(selections(), std::vector<std::string>{"selectAdapter(SERIAL-A)"});
    // The first row becomes current and is announced that way; the connected signal names the
    // other one. The first fetch sends no telemetry, and the selected signal comes last, when the
    // rows are complete.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"current SERIAL-A", "connected SERIAL-B", "selected"}));
    ASSERT_EQ(postfixes.count(), 1);
    // Role 290 is subDeviceCurrentNamePostfix: numbering the names is the one change reported on
    // rows that are already shown.
    EXPECT_EQ(postfixes.at(0).at(2).value<QVector<int>>(), QVector<int>{290});

    // The same answers again: nothing moves, nothing is selected.
    seen.clear();
    install.log->clear();
    // A fresh spy, because the one above already holds the change from the first fetch.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.fetchAll());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(selections().empty());
}

TEST_F(AdapterListModelTest, DuplicateNamesAreNumbered)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 4)});
    AdapterListModel model;
    model.fetchAll();
    // Both rows have sub device 4 and therefore the same name, so they are numbered 1 and 2 in row
    // order.
    EXPECT_EQ(model.items().at(0)->subDeviceCurrentNamePostfix(), 1);
    EXPECT_EQ(model.items().at(1)->subDeviceCurrentNamePostfix(), 2);

    // The alias gives B a name of its own. Reading that one row again must renumber the list,
    // which brings B back from 2 to 1.
    fake->setSingle("Adapter", B, adapterXml(B, 1, 4, 0, QStringLiteral("<Alias>Other</Alias>")));
    EXPECT_TRUE(model.extendItem(1));
    EXPECT_EQ(model.items().at(1)->subDeviceCurrentName(), QStringLiteral("Other"));
    EXPECT_EQ(model.items().at(0)->subDeviceCurrentNamePostfix(), 1);
    EXPECT_EQ(model.items().at(1)->subDeviceCurrentNamePostfix(), 1);
}

TEST_F(AdapterListModelTest, EmptyFirstFetchThenAPlugIn)
{
    setAdapters({});
    AdapterListModel model;
    record(model);
    // An empty list is a successful fetch: it returns true, makes nothing current and signals
    // nothing.
    EXPECT_TRUE(model.fetchAll());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(model.currentItem(), nullptr);

    setAdapters({adapterXml(A, 0, 4)});
    model.fetchAll();
    // After a completed first fetch, even an empty one, a new enclosure is reported to telemetry.
    // It also becomes current, and so no connected signal is sent for it.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"current SERIAL-A", "telemetry SERIAL-A", "selected"}));
}

TEST_F(AdapterListModelTest, CurrentAdapterLeaves)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1)});
    AdapterListModel model;
    model.fetchAll();
    // The return value alone does not decide: the call may answer false although B became current,
    // and being current is what the following steps need.
    ASSERT_TRUE(model.extendItem(B) || model.currentItem()->serial() == B);
    EXPECT_EQ(model.currentItem()->serial(), B);

    // Until the next fetch, the gone adapter's row stays as it was: the hub's childless
    // "<Adapter/>" is no answer.
    setAdapters({adapterXml(A, 0, 4)});
    // The list answer no longer has B while a single answer for it is still set, so the two
    // disagree until the next fetch.
    fake->setSingle("Adapter", B, adapterXml(B, 1, 1));
    const QString before = model.currentItem()->rawXml();
    EXPECT_FALSE(model.extendCurrentItem());
    EXPECT_EQ(model.currentItem()->serial(), B);
    EXPECT_EQ(model.currentItem()->rawXml(), before);
    EXPECT_EQ(model.count(), 2);

    record(model);
    install.log->clear();
    model.fetchAll();
    // The fetch drops B's row, falls back to the first row and selects it in the back end once. A
    // was already listed, so neither a connected signal nor telemetry is sent for it.
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(model.currentItem()->serial(), A);
    EXPECT_EQ(selections(), std::vector<std::string>{"selectAdapter(SERIAL-A)"});
    EXPECT_EQ(seen, (std::vector<std::string>{"current SERIAL-A", "selected"}));

    // An unreadable adapter answer is no news: the hub lists what it listed last, and the
    // current enclosure stays.
    seen.clear();
    fake->adapters = "<Adapters><Adapter>";
    model.fetchAll();
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(model.currentItem()->serial(), A);
    EXPECT_EQ(seen, std::vector<std::string>{});
}

// A listing reads the families' adapter lists once: its list read, the single read of every
// row and its selection share one rescan, while every single answer still comes from the back
// end. The next listing reads them again, so what changed in between shows.
TEST_F(AdapterListModelTest, OneListingReadsTheAdapterListsOnce)
{
    const QString C = QStringLiteral("SERIAL-C");
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1), adapterXml(C, 2, 1)});
    AdapterListModel model;
    // Counts the log entries that carry the "L:" mark and begin with the given call, so a partial
    // call text such as "selectAdapter(" matches any serial.
    const auto count = [this](const std::string &call) {
        return install.log->matching("L:" + call).size();
    };
    struct Step
    {
        const char *label;
        std::function<void()> run;
        std::size_t singles;
        std::size_t selections;
    };
    // The steps share one model and must keep this order. Three rows cost three single reads; an
    // unchanged fetch selects nothing; choosing row 2 reads that row alone and selects it. When C,
    // now current, has left, two rows are read and A is selected in its place.
    const std::vector<Step> steps = {
            {"first fetch", [&model] { model.fetchAll(); }, 3, 1},
            {"fetch that changes nothing", [&model] { model.fetchAll(); }, 3, 0},
            {"a row made current", [&model] { model.extendItem(2); }, 1, 1},
            {"fetch after one left",
             [this, &model] {
                 setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1)});
                 model.fetchAll();
             },
             2, 1},
    };
    for (const Step &step : steps) {
        // Cleared before each step, so the counts belong to that step alone.
        install.log->clear();
        step.run();
        EXPECT_EQ(count("sendCommand(<Rescan/>)"), 1u) << step.label;
        EXPECT_EQ(count("getArrayInfo(Adapter)"), 1u) << step.label;
        EXPECT_EQ(count("getSingleInfo(Adapter,"), step.singles) << step.label;
        EXPECT_EQ(count("selectAdapter("), step.selections) << step.label;
    }
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.currentItem()->serial(), A);
}

// An enclosure that the device layer cannot select stays listed and current, and the list logs
// why its arrays, disks and events are not shown; the same for a choice of another row.
TEST_F(AdapterListModelTest, AnEnclosureThatCannotBeSelectedIsLoggedAsUnread)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1)});
    // Every selection in this test fails, both the one made by the fetch and the one for the
    // chosen row.
    fake->selectResult = false;
    AdapterListModel model;
    LogCapture log;

    model.fetchAll();
    EXPECT_EQ(model.currentItem()->serial(), A);
    model.extendItem(B);
    EXPECT_EQ(model.currentItem()->serial(), B);

    std::vector<std::string> unread;
    // Picks out the wanted warnings by their text, so other warnings in the log do not disturb the
    // count.
    for (const std::string &text : log.texts(LogCapture::Warning)) {
        if (text.find("cannot be selected") != std::string::npos)
            unread.push_back(text);
    }
    ASSERT_EQ(unread.size(), 2u);
    EXPECT_NE(unread[0].find("SERIAL-A"), std::string::npos) << unread[0];
    EXPECT_NE(unread[1].find("SERIAL-B"), std::string::npos) << unread[1];
}

TEST_F(AdapterListModelTest, ExtendItemWhenTheDeviceLayerReportsFewer)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1)});
    AdapterListModel model;
    model.fetchAll();
    setAdapters({adapterXml(A, 0, 4)});
    LogCapture log;
    // Row 1 was valid when chosen, but the answer now has one enclosure. The call succeeds by
    // shrinking the list, and row 1 is out of range from then on.
    EXPECT_TRUE(model.extendItem(1));
    EXPECT_EQ(model.count(), 1);
    EXPECT_FALSE(model.extendItem(1));
    EXPECT_FALSE(model.extendItem(-1));
    // An unknown serial is refused without an error entry; the two entries expected below come
    // from the two row numbers.
    EXPECT_FALSE(model.extendItem(QStringLiteral("nobody")));
    EXPECT_EQ(
            log.texts(LogCapture::Error),
            (std::vector<std::string>{"error: Index not in range!", "error: Index not in range!"}));
}

// A row chosen after the attached enclosures changed but before the next listing, with as many
// enclosures as rows: the shown rows no longer name what is attached, so the list is read again,
// the chosen enclosure is made current by its key when it is still attached (else the current one
// stays where it is still attached, else the first row), and a change of the current enclosure is
// signalled once, never otherwise.
TEST_F(AdapterListModelTest, ARowChosenAfterTheEnclosuresChanged)
{
    const QString C = QStringLiteral("SERIAL-C");
    struct Case
    {
        const char *label;
        QStringList after;
        int chosen;
        QString current;
        int selected;
    };
    // The chosen number refers to the rows as they were shown, A then B. In the second case row 1
    // meant B, so B becomes current although it now stands in row 0. In the fourth, row 1 meant B,
    // which has left, so A stays. In the fifth, A is still current after moving to row 1, and no
    // change is signalled.
    const Case cases[] = {
            {"the current one left, a newcomer came; its row chosen", {B, C}, 0, B, 1},
            {"the current one left, a newcomer came; the row of one still there", {B, C}, 1, B, 1},
            {"another left, a newcomer came; the current row chosen", {A, C}, 0, A, 0},
            {"another left, a newcomer came; the departed one's row chosen", {A, C}, 1, A, 0},
            {"the enclosures changed places; the current row chosen", {B, A}, 0, A, 0},
            {"the enclosures changed places; the other row chosen", {B, A}, 1, B, 1},
    };
    for (const Case &c : cases) {
        setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 1)});
        AdapterListModel model;
        model.fetchAll();
        ASSERT_EQ(model.currentItem()->serial(), A) << c.label;

        QStringList after;
        // The loop index gives the new positions, so the answer lists the enclosures in the order
        // of the case.
        for (int i = 0; i < c.after.size(); ++i)
            after << adapterXml(c.after.at(i), i, 1);
        setAdapters(after);
        seen.clear();
        // Connected after the first fetch, so the text holds the signals of the one choice below
        // and nothing earlier.
        record(model);
        install.log->clear();
        model.extendItem(c.chosen);

        QStringList rows;
        for (const AdapterItem::Ptr &row : model.items())
            rows << row->serial();
        // The rows follow the new answer in its order, whatever row was chosen.
        EXPECT_EQ(rows.join(' ').toStdString(), c.after.join(' ').toStdString()) << c.label;
        const QString current = model.currentItem() ? model.currentItem()->serial() : QString();
        EXPECT_EQ(current.toStdString(), c.current.toStdString()) << c.label;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "selected"), c.selected) << c.label;
        // The last selection in the back end must name the current enclosure, also in the cases
        // without a signal. With no selection the text is empty and the comparison fails.
        const std::vector<std::string> selected = selections();
        EXPECT_EQ(selected.empty() ? std::string() : selected.back(),
                  "selectAdapter(" + c.current.toStdString() + ")")
                << c.label;
    }
}

TEST_F(AdapterListModelTest, ReconnectReports)
{
    struct Case
    {
        const char *label;
        int subDevice;
        int linkBefore;
        int linkAfter;
        qint64 secondsLater;
        bool reported;
    };
    // Every case reconnects B, and the table says whether telemetry is sent again. A bridge on an
    // unchanged USB link must be away for more than 10 seconds: 10 is too short, 11 is enough, and
    // a clock set back by 20 counts as too short. A changed link reports at once, as do link type
    // 0 and sub device 130. Sub device 256 on an unchanged link is not reported even after 100
    // seconds.
    const Case cases[] = {
            {"bridge USB after 5 s", 4, 1, 1, 5, false},
            {"bridge USB after 10 s", 4, 1, 1, 10, false},
            {"bridge USB after 11 s", 4, 1, 1, 11, true},
            {"bridge USB, clock went back", 4, 1, 1, -20, false},
            {"bridge Thunderbolt", 4, 0, 0, 1, true},
            {"bridge link changed", 4, 0, 1, 1, true},
            {"native family", 130, 1, 1, 1, true},
            {"other kind", 256, 1, 1, 100, false},
            {"other kind, link changed", 256, 1, 0, 1, true},
    };
    for (const Case &c : cases) {
        // The clock is shared by all cases, so each one must start again from the same time.
        clock = 1700000000;
        setAdapters({adapterXml(A, 0, 4)});
        AdapterListModel model;
        model.fetchAll();
        seen.clear();
        record(model);

        // B appears, leaves and returns in three fetches. The first two happen at the same clock
        // time, and the clock moves before the third, so the difference is exactly the seconds of
        // the case.
        setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, c.subDevice, c.linkBefore)});
        model.fetchAll();
        setAdapters({adapterXml(A, 0, 4)});
        model.fetchAll();
        clock += c.secondsLater;
        setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, c.subDevice, c.linkAfter)});
        model.fetchAll();

        // The connected signal comes with both arrivals. Telemetry follows the first arrival in
        // every case, and the second one where the case says so.
        std::vector<std::string> expected = {"connected SERIAL-B", "telemetry SERIAL-B",
                                             "connected SERIAL-B"};
        if (c.reported)
            expected.push_back("telemetry SERIAL-B");
        std::vector<std::string> reports;
        for (const std::string &entry : seen) {
            // Entries about the current enclosure are left out, but "selected" stays in, so a
            // needless new selection would fail the case.
            if (entry.rfind("current", 0) != 0)
                reports.push_back(entry);
        }
        EXPECT_EQ(reports, expected) << c.label;
    }
}

TEST_F(AdapterListModelTest, EventsRefreshTheCurrentAdapter)
{
    setAdapters({adapterXml(A, 0, 4)});
    AdapterListModel model;
    model.fetchAll();
    // Events carry a code here and no serial, so a refresh can concern the current enclosure
    // alone.
    auto event = [](int code) {
        auto item = std::make_shared<EventItem>();
        item->setCode(code);
        return item;
    };
    struct Case
    {
        // A member pointer lets one table cover four slots that take the same arguments.
        void (AdapterListModel::*slot)(const QVector<EventItem::Ptr> &, bool);
        int code;
        bool first;
        bool refreshes;
    };
    // Which codes count depends on the slot: 512 refreshes through the adapter slot, 28 through
    // the misc slot, 15 through the OEM slot and 0 through the internal one. The same 512 does
    // nothing in the first read for a newly current enclosure.
    const Case cases[] = {
            {&AdapterListModel::adapterEventListReceived, 6, false, false},
            {&AdapterListModel::adapterEventListReceived, 512, false, true},
            {&AdapterListModel::adapterEventListReceived, 512, true, false},
            {&AdapterListModel::miscEventListReceived, 26, false, false},
            {&AdapterListModel::miscEventListReceived, 28, false, true},
            {&AdapterListModel::oemEventListReceived, 15, false, true},
            {&AdapterListModel::oemEventListReceived, 16, false, false},
            {&AdapterListModel::internalForceUpdateEventListReceived, 0, false, true},
            {&AdapterListModel::internalForceUpdateEventListReceived, 1, false, false},
    };
    for (const Case &c : cases) {
        // The list passed below begins with a null event, so the slots must step over null entries
        // and still find the one behind it.
        install.log->clear();
        (model.*c.slot)({nullptr, event(c.code)}, c.first);
        // A refresh is recognised by its request to the back end, as the answer is unchanged and
        // the row would look the same.
        const bool asked = !install.log->matching("getSingleInfo(Adapter").empty();
        EXPECT_EQ(asked, c.refreshes) << c.code;
    }
}

TEST_F(AdapterListModelTest, CloneCopiesEverything)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 4)});
    // Link type 1 reads back as USB. The marks and the alias come from the single answer, so the
    // copy is checked on fields that the list answer did not carry.
    fake->setSingle("Adapter", B,
                    adapterXml(B, 1, 4, 1,
                               QStringLiteral("<Alias>Shelf</Alias><Alike>1</Alike><Held>1</Held>"
                                              "<SupportMute>1</SupportMute>")));
    AdapterListModel model;
    model.fetchAll();
    QObject parent;
    AdapterItem *source = model.items().at(1).get();
    // The clone is expected to take the same parent, so the source needs one for a moment.
    source->setParent(&parent);
    // "Shelf" is unique and was numbered 1 by the list; 2 can therefore reach the copy from the
    // source's own value and not from a new numbering.
    source->setSubDeviceCurrentNamePostfix(2);

    std::unique_ptr<AdapterItem> copy(AdapterItem::clone(source));
    // Must happen before the parent is destroyed: the row belongs to a shared pointer in the
    // model, and a parent that still had it as a child would delete it a second time.
    source->setParent(nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &parent);
    copy->setParent(nullptr);
    EXPECT_EQ(copy->rawXml(), source->rawXml());
    EXPECT_EQ(copy->alias(), QStringLiteral("Shelf"));
    EXPECT_EQ(copy->adapterLinkType(), EnumTypes::AdapterLink_USB);
    EXPECT_TRUE(copy->supportMute());
    EXPECT_TRUE(copy->alike());
    EXPECT_TRUE(copy->held());
    EXPECT_EQ(copy->subDeviceCurrentNamePostfix(), 2);
    EXPECT_EQ(AdapterItem::clone(nullptr), nullptr);
}

// An enclosure's standing under its key, a twin that nothing tells apart or one held through a
// read that failed, is each a mark of its own in its record: each refresh of the row takes the
// marks as the record gives them, and says when each changed.
TEST_F(AdapterListModelTest, StandingFollowsTheRecordAcrossRefreshes)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 4)});
    struct Step
    {
        const char *extra;
        bool alike;
        bool held;
        int alikeChanges;
        int heldChanges;
    };
    // Each step replaces B's record, and the counts are the signals of that step alone. Adding an
    // alias in the second step leaves the mark set and signals nothing. Moving from Alike to Held
    // clears one and sets the other, so both signal once. A mark that is absent and one that holds
    // 0 read the same, which is why the last step changes nothing.
    const Step steps[] = {
            {"<Alike>1</Alike>", true, false, 1, 0},
            {"<Alike>1</Alike><Alias>x</Alias>", true, false, 0, 0},
            {"", false, false, 1, 0},
            {"<Held>1</Held>", false, true, 0, 1},
            {"<Alike>1</Alike>", true, false, 1, 1},
            {"<Held>1</Held>", false, true, 1, 1},
            {"<Held>0</Held>", false, false, 0, 1},
            {"<Alike>0</Alike>", false, false, 0, 0},
    };
    AdapterListModel model;
    ASSERT_TRUE(model.fetchAll());
    // The raw pointer and the spies stay usable because a refresh updates the row object in place;
    // the loop asserts that it is still the same object.
    AdapterItem *item = model.items().at(1).get();
    EXPECT_FALSE(item->alike());
    EXPECT_FALSE(item->held());
    QSignalSpy alikeChanged(item, &AdapterItem::alikeChanged);
    QSignalSpy heldChanged(item, &AdapterItem::heldChanged);
    for (const Step &step : steps) {
        SCOPED_TRACE(step.extra);
        alikeChanged.clear();
        heldChanged.clear();
        fake->setSingle("Adapter", B, adapterXml(B, 1, 4, 0, QString::fromLatin1(step.extra)));
        // A step that changes a mark must be answered with true. Where no mark changes, either
        // answer is accepted.
        ASSERT_TRUE(model.extendItem(1) || (!step.alikeChanges && !step.heldChanges));
        ASSERT_EQ(model.items().at(1).get(), item);
        EXPECT_EQ(item->alike(), step.alike);
        EXPECT_EQ(item->property("alike").toBool(), step.alike);
        EXPECT_EQ(item->held(), step.held);
        EXPECT_EQ(item->property("held").toBool(), step.held);
        EXPECT_EQ(alikeChanged.count(), step.alikeChanges);
        EXPECT_EQ(heldChanged.count(), step.heldChanges);
    }
    // A was never marked, and the refreshes of B's row must not have touched it.
    EXPECT_FALSE(model.items().at(0)->alike());
    EXPECT_FALSE(model.items().at(0)->held());
}

// The hub's note that an enclosure's standing changed (an adapter update naming its key) reads
// that enclosure's record again at once, current or not, also in the first read for a newly
// current enclosure; an update naming none reads the current one's, as before.
TEST_F(AdapterListModelTest, AnUpdateNamingAnEnclosureReadsItsRecordAgain)
{
    setAdapters({adapterXml(A, 0, 4), adapterXml(B, 1, 4)});
    AdapterListModel model;
    ASSERT_TRUE(model.fetchAll());
    ASSERT_EQ(model.currentItem()->serial(), A);
    // Counts changes of the current item, to show that refreshing another enclosure's row does not
    // announce one.
    QSignalSpy currentChanged(&model, &AdapterListModel::currentItemChanged);
    // Code 0 is the one that the internal slot acts on; the serial decides which row is read.
    const auto update = [](const QString &serial) {
        auto item = std::make_shared<EventItem>();
        item->setCode(0);
        item->setAdapterSN(serial);
        return item;
    };
    // The later read runs first and sets both marks, the first read then clears them. Both passes
    // therefore start from the opposite state, and a row that was not read again would be noticed.
    for (const bool first : {false, true}) {
        SCOPED_TRACE(first ? "first read" : "later read");
        const bool held = !first;
        fake->setSingle("Adapter", B,
                        adapterXml(B, 1, 4, 0, held ? QStringLiteral("<Held>1</Held>") : QString()));
        fake->setSingle("Adapter", A,
                        adapterXml(A, 0, 4, 0, held ? QStringLiteral("<Alike>1</Alike>") : QString()));
        currentChanged.clear();
        model.internalForceUpdateEventListReceived({update(B)}, first);
        EXPECT_EQ(model.items().at(1)->held(), held) << "the named enclosure's row";
        // A's new record is already waiting in the back end, but its row still shows the mark of
        // the pass before.
        EXPECT_EQ(model.items().at(0)->alike(), !held) << "the current row, not named, stays";
        EXPECT_EQ(currentChanged.count(), 0);
        model.internalForceUpdateEventListReceived({update(A)}, first);
        EXPECT_EQ(model.currentItem()->alike(), held);
        EXPECT_EQ(currentChanged.count(), 1);
    }
}

TEST_F(AdapterListModelTest, RefreshTimerAndFirmwareUpload)
{
    setAdapters({adapterXml(A, 0, 4)});
    AdapterListModel model;
    // Five minutes in milliseconds. The timer runs from construction, before anything was fetched.
    EXPECT_EQ(model.refreshTimer()->interval(), 300000);
    EXPECT_TRUE(model.refreshTimer()->isActive());

    // During an upload a fetch answers true without a single call to the back end, so true does
    // not mean that rows were read.
    Bridge::setFirmwareUploading(true);
    install.log->clear();
    EXPECT_TRUE(model.fetchAll());
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(install.log->entries().empty());
    // The flag is process-wide; left on, it would also stop the fetch below and those of later
    // tests.
    Bridge::setFirmwareUploading(false);

    // A timeout fetches on a later turn of the event loop.
    QMetaObject::invokeMethod(model.refreshTimer(), "timeout");
    // Still empty: the timeout has only queued the fetch, which runs in processEvents.
    EXPECT_EQ(model.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.count(), 1);

    // Queued before exec starts, so the loop runs briefly and ends by itself. After it has quit,
    // the timer must have stopped.
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_FALSE(model.refreshTimer()->isActive());
}

} // namespace
