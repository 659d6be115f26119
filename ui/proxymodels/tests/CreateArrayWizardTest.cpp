/*
 * Checks the create-array wizard model against scripted device answers. The fixture fills the
 * adapter and disk lists; a test then scripts answers per level and disk selection, calls
 * calculateRAIDListForDisks and inspects the resulting items and the logged requests. Scripts have
 * to be in place before that call, because the device is asked during it. Object lifetime is
 * tested with QPointer and processDeferredDeletes, since the model's old items are deleted later
 * and not at once.
 */
#include "CreateArrayWizardProxyModel.h"
#include "ExtendedRAIDItem.h"
#include "PDItem.h"
#include "RangeModel.h"
#include "WizardBackend.h"

#include "QtPrinters.h"

#include <QPointer>

#include <optional>

using namespace ProxyModels;

namespace {

class CreateWizard : public WizardFixture
{
protected:
    CreateWizard()
    {
        // Tests address levels by position, RAID 5 at 2 and JBOD at 4, so reordering or inserting
        // levels here breaks them.
        setAdapter({EnumTypes::RAID_0, EnumTypes::RAID_1, EnumTypes::RAID_5, EnumTypes::RAID_6,
                    EnumTypes::RAID_JBOD},
                   {EnumTypes::StripeSize_64, EnumTypes::StripeSize_128});
        // Disks 0 and 1 share the default size; disk 3 is smaller and disk 2 no smaller than that,
        // which the spare test relies on.
        setDisks({wizardDiskXml(0, EnumTypes::PDStatus_Free),
                  wizardDiskXml(1, EnumTypes::PDStatus_Free),
                  wizardDiskXml(2, EnumTypes::PDStatus_Free, 2000000000),
                  wizardDiskXml(3, EnumTypes::PDStatus_Free, 500000000)});
    }

    ExtendedRAIDItem *option(EnumTypes::RAIDType level) const
    {
        // Gives the model's own item, or null when the level is not offered; the pointer dies with
        // the deferred deletes that follow a later calculation.
        for (QObject *object : model.calculateRAIDList()) {
            auto *item = qobject_cast<ExtendedRAIDItem *>(object);
            if (item && item->type() == level)
                return item;
        }
        return nullptr;
    }

    // Constructed before the constructor body sets the lists, so the tests depend on the model
    // reading them when it is asked.
    CreateArrayWizardProxyModel model;
};

// Each level over disks 0 and 1 with the device's answer: offered only with a non-zero available
// size; the backup capacity is mirror or parity by level; initialization for parity levels.
TEST_F(CreateWizard, TwoDiskOptionsFollowTheDeviceAnswers)
{
    struct Case
    {
        EnumTypes::RAIDType level;
        std::optional<std::string> answer; // nullopt: no answer scripted
        bool offered;
        qulonglong mirror, parity;
        bool initialization;
        QString description;
    };
    const QList<int> disks{0, 1};
    // The second number given to targetAnswer is the backup capacity: RAID 1 reports it as mirror
    // and RAID 6 as parity, scaled by 1024, so 20 becomes 20480. RAID 0 and JBOD get 3 and 7 and
    // must report neither. RAID 6 is offered over two disks although its text asks for four, so
    // the model applies no minimum per level of its own.
    const std::vector<Case> cases{
            {EnumTypes::RAID_0, targetAnswer("GetCreateTarget", 2000, 3), true, 0, 0, false,
             QStringLiteral("Minimum 2 hard drives.")},
            {EnumTypes::RAID_1, targetAnswer("GetCreateTarget", 1000, 1000), true, 1000 * 1024, 0,
             false, QStringLiteral("2 hard drives required.")},
            {EnumTypes::RAID_5, targetAnswer("GetCreateTarget", 0, 0), false, 0, 0, false, {}},
            {EnumTypes::RAID_6, targetAnswer("GetCreateTarget", 10, 20), true, 0, 20 * 1024, true,
             QStringLiteral("Minimum 4 hard drives.")},
            {EnumTypes::RAID_JBOD, targetAnswer("GetCreateTarget", 2000, 7), true, 0, 0, false,
             QString()},
    };
    for (const Case &c : cases) {
        if (c.answer)
            answerCreateTarget(c.level, disks, *c.answer);
    }
    model.calculateRAIDListForDisks(disks);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "RAID " << int(c.level));
        ExtendedRAIDItem *item = option(c.level);
        ASSERT_EQ(item != nullptr, c.offered);
        if (!item)
            continue;
        EXPECT_EQ(item->label(), Models::RangeModel::raidDescription(c.level));
        EXPECT_EQ(item->description(), c.description);
        EXPECT_EQ(item->mirrorSize(), c.mirror);
        EXPECT_EQ(item->paritySize(), c.parity);
        EXPECT_EQ(item->initializationEnabled(), c.initialization);
        EXPECT_FALSE(item->spareEnabled());
        EXPECT_GT(item->availableSize(), 0u);
    }
    // Five levels were asked; RAID 5 answered with an available size of 0 and drops out, which
    // leaves four.
    EXPECT_EQ(model.calculateRAIDList().size(), 4);
    EXPECT_EQ(fake->conditionsByRequest.size(), 5u);
}

// A device that answers nothing usable (empty, malformed, another condition's answer, no answer
// at all) leaves the level out.
TEST_F(CreateWizard, UnusableAnswersOfferNoLevel)
{
    const QList<int> disks{0, 1};
    answerCreateTarget(EnumTypes::RAID_0, disks, "");
    answerCreateTarget(EnumTypes::RAID_1, disks, "<GetCreateTarget><Available>5");
    answerCreateTarget(EnumTypes::RAID_5, disks, targetAnswer("GetMigrateTarget", 100, 0));
    // RAID 6 and JBOD have no script here, which is the case of no answer at all. The five logged
    // requests show that a bad answer for one level does not stop the queries for the others.
    model.calculateRAIDListForDisks(disks);
    EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    EXPECT_EQ(backends.log->matching("getCondition(<GetCreateTarget>").size(), 5u);
}

// Fewer than two disks ask nothing and clear the previous options.
TEST_F(CreateWizard, FewerThanTwoDisksGiveNoOption)
{
    answerCreateTarget(EnumTypes::RAID_0, {0, 1}, targetAnswer("GetCreateTarget", 2000, 0));
    model.calculateRAIDListForDisks({0, 1});
    ASSERT_EQ(model.calculateRAIDList().size(), 1);
    // QPointer turns null once its object is destroyed, which makes the deletion visible without
    // touching the object.
    QPointer<QObject> previous = model.calculateRAIDList().first();
    // Drops the request of the first calculation, so the empty log below speaks for the short
    // selections alone.
    backends.log->clear();
    for (const QList<int> &disks : {QList<int>{0}, QList<int>{}}) {
        model.calculateRAIDListForDisks(disks);
        EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    }
    EXPECT_TRUE(backends.log->matching("GetCreateTarget").empty());
    processDeferredDeletes();
    EXPECT_TRUE(previous.isNull());
}

TEST_F(CreateWizard, FindByIndexGivesTheValueAtThePositionOfTheShownText)
{
    const QStringList stripes = model.supportStripeSize();
    ASSERT_EQ(stripes.size(), 2);
    // Ties value to text by position: the value found at i must describe itself as the text at i.
    for (int i = 0; i < stripes.size(); ++i)
        EXPECT_EQ(Models::RangeModel::stripeSizeDescription(model.findStripeSizeById(i)),
                  stripes.at(i));
    const QStringList caches = model.supportPDCache();
    EXPECT_EQ(caches, (QStringList{QStringLiteral("Disable"), QStringLiteral("Enable")}));
    EXPECT_EQ(model.findPDCacheById(1), EnumTypes::PDCache_Enable);
    const QStringList inits = model.supportInit();
    EXPECT_EQ(inits, (QStringList{QStringLiteral("Fast"), QStringLiteral("Foreground"),
                                  QStringLiteral("Background"), QStringLiteral("None")}));
    EXPECT_EQ(model.findInitById(3), EnumTypes::Init_None);
    EXPECT_EQ(model.findRAIDById(4), EnumTypes::RAID_JBOD);

    struct Case
    {
        const char *name;
        std::function<int(int)> find;
        int count;
    };
    const std::vector<Case> cases{
            {"stripe", [&](int i) { return int(model.findStripeSizeById(i)); }, 2},
            {"raid", [&](int i) { return int(model.findRAIDById(i)); }, 5},
            {"cache", [&](int i) { return int(model.findPDCacheById(i)); }, 2},
            {"init", [&](int i) { return int(model.findInitById(i)); }, 4},
    };
    for (const Case &c : cases) {
        // -1 and count lie just outside the valid positions and give -1; count - 1 is the last
        // valid one.
        EXPECT_EQ(c.find(-1), -1) << c.name;
        EXPECT_EQ(c.find(c.count), -1) << c.name;
        EXPECT_NE(c.find(c.count - 1), -1) << c.name;
    }
}

// Every read of the supported levels and of the disks builds new objects; the previous read's
// objects live until the event loop turns.
TEST_F(CreateWizard, ReadsReleaseThePreviousItemsWhenTheEventLoopTurns)
{
    const QObjectList first = model.supportRAIDMode();
    ASSERT_EQ(first.size(), 5);
    auto *jbod = qobject_cast<SimpleRAIDItem *>(first.at(4));
    ASSERT_NE(jbod, nullptr);
    EXPECT_EQ(jbod->type(), EnumTypes::RAID_JBOD);
    EXPECT_TRUE(jbod->description().isEmpty());
    EXPECT_EQ(qobject_cast<SimpleRAIDItem *>(first.at(2))->description(),
              QStringLiteral("Minimum 3 hard drives."));
    const QObjectList firstDisks = model.availablePD();
    ASSERT_EQ(firstDisks.size(), 4);
    EXPECT_EQ(qobject_cast<Models::PDItem *>(firstDisks.at(2))->id(), 2);

    QList<QPointer<QObject>> watched;
    for (QObject *object : first + firstDisks)
        watched.append(object);
    const QObjectList second = model.supportRAIDMode();
    const QObjectList secondDisks = model.availablePD();
    ASSERT_EQ(second.size(), 5);
    ASSERT_EQ(secondDisks.size(), 4);
    // The first objects are still alive here, so a new object cannot share an address with one of
    // them and unequal pointers prove a rebuild.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(second.at(i), first.at(i));
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(secondDisks.at(i), firstDisks.at(i));
    for (const QPointer<QObject> &object : watched)
        EXPECT_FALSE(object.isNull());
    processDeferredDeletes();
    for (const QPointer<QObject> &object : watched)
        EXPECT_TRUE(object.isNull());
    // The latest objects survive the same pass and are children of the model, so callers must not
    // delete them.
    for (QObject *object : second + secondDisks)
        EXPECT_EQ(object->parent(), &model);
}

// An adapter without levels keeps the last items and offers nothing new.
TEST_F(CreateWizard, AdapterWithoutLevelsKeepsTheLastItems)
{
    const QObjectList before = model.supportRAIDMode();
    setAdapter({}, {});
    // Compares pointers, so the very same objects must come back, not equal new ones.
    EXPECT_EQ(model.supportRAIDMode(), before);
    EXPECT_TRUE(model.supportStripeSize().isEmpty());
    // Unlike supportRAIDMode, the lookup by index follows the adapter's present levels and not the
    // kept items.
    EXPECT_EQ(model.findRAIDById(0), EnumTypes::RAID_Undefined);
    model.calculateRAIDListForDisks({0, 1});
    EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    EXPECT_TRUE(backends.log->matching("GetCreateTarget").empty());
}

// Spare candidates: free disks outside the selection, at least as large as its smallest disk;
// the copies are the caller's.
TEST_F(CreateWizard, SpareCandidatesAreCopiesOfLargeEnoughFreeDisks)
{
    // Disks 0 and 1 are selected and disk 3, at 500000000, is below their size, which leaves disk
    // 2.
    const QObjectList spares = model.availableSparePD({0, 1});
    QList<int> ids;
    for (QObject *object : spares) {
        ids.append(qobject_cast<Models::PDItem *>(object)->id());
        EXPECT_EQ(object->parent(), nullptr);
    }
    // Without a parent the copies have no owner, so the test deletes them itself once their ids
    // are taken.
    qDeleteAll(spares);
    EXPECT_EQ(ids, (QList<int>{2}));
}

} // namespace
