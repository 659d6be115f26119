/*
 * Checks the wizards that change an array's RAID level or extend it with more disks. Prepared
 * answers of a fake device say what each level would give; the models ask for them, turn them into
 * option objects, and the modify wizard sends commands for the selected option. The fixtures set
 * up the adapter, disks and arrays in shared lists, and the backend log shows which requests and
 * commands went out. Prepared answers have to be in place before the change that makes a model
 * ask.
 */
#include "AdapterListModel.h"
#include "ModifyArrayWizardProxyModel.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "UpgradeWizardProxyModel.h"
#include "WizardBackend.h"

#include "LogCapture.h"
#include "QtPrinters.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>

using namespace ProxyModels;

namespace {

// Builds the device's answer for one target level. Both lists use ID elements, for disk numbers as
// well as for capacities. Sizes are given in KiB here, while the options hold them multiplied by
// 1024.
std::string modifyAnswer(qulonglong availableKiB, qulonglong backupKiB, bool acceptable,
                         const QList<int> &disks, const QList<int> &capacitiesKiB)
{
    QString lists = QStringLiteral("<Acceptable>%1</Acceptable><Disks>").arg(acceptable ? 1 : 0);
    for (const int disk : disks)
        lists += QStringLiteral("<ID>%1</ID>").arg(disk);
    lists += QStringLiteral("</Disks><Capacity>");
    for (const int capacity : capacitiesKiB)
        lists += QStringLiteral("<ID>%1</ID>").arg(capacity);
    lists += QStringLiteral("</Capacity>");
    return targetAnswer("GetModifyTarget", availableKiB, backupKiB, lists);
}

class ModifyWizard : public WizardFixture
{
protected:
    ModifyWizard()
    {
        // The order of the levels is also the order of the options: position 0 is RAID 0, 1 is
        // RAID 1 and 2 is JBOD. Selection by number relies on it.
        setAdapter({EnumTypes::RAID_0, EnumTypes::RAID_1, EnumTypes::RAID_JBOD});
        setDisks({wizardDiskXml(0, EnumTypes::PDStatus_Assigned),
                  wizardDiskXml(1, EnumTypes::PDStatus_Assigned)});
    }

    // Array 3 of the level, with answers for levels 0 and 1; JBOD is left unanswered.
    void setArray(int raid,
                  const std::string &raid1Answer = modifyAnswer(500, 500, true, {0, 1}, {500, 500}))
    {
        // The answers are registered before the array appears, because a model that already has
        // its lists asks as soon as the array list changes.
        answerModifyTarget(3, EnumTypes::RAID_0, modifyAnswer(1000, 0, true, {0, 1}, {500, 500}));
        answerModifyTarget(3, EnumTypes::RAID_1, raid1Answer);
        setArrays({wizardArrayXml(3, raid, {0, 1})});
    }

    // Connects the model to the shared lists that the fixture fills. Tests call it before or after
    // setArray, and the wizard has to work both ways.
    void assignModels()
    {
        model.setAdapterListModel(Models::AdapterListModel::instance(nullptr, nullptr));
        model.setPackageVDListModel(Models::PackageVDListModel::instance(nullptr, nullptr));
        model.setPdListModel(Models::PDListModel::instance(nullptr, nullptr));
    }

    // Reads the list property through its own count and at functions, as QML does. The pointers
    // belong to the model and can be replaced when the number of levels changes.
    QList<ModifyExtendedRAIDItem *> items()
    {
        QQmlListProperty<ModifyExtendedRAIDItem> list = model.supportRAIDMode();
        QList<ModifyExtendedRAIDItem *> found;
        for (int i = 0; i < list.count(&list); ++i)
            found.append(list.at(&list, i));
        return found;
    }

    // Belongs to the derived fixture, so it is created after the base fixture and destroyed before
    // it.
    ModifyArrayWizardProxyModel model;
};

TEST_F(ModifyWizard, WithoutAnArrayNothingIsOfferedOrSent)
{
    LogCapture log;
    assignModels();
    EXPECT_EQ(model.currentRAID(), EnumTypes::RAID_Undefined);
    EXPECT_FALSE(model.pdSizeAvailable());
    EXPECT_TRUE(items().isEmpty());
    // With no options there is nothing to pick, so the selection stays null. createCommands then
    // gives up with a warning before it sends even the cancel request.
    model.select(EnumTypes::RAID_0);
    EXPECT_EQ(model.futureRAID(), nullptr);
    EXPECT_FALSE(model.createCommands());
    EXPECT_EQ(log.texts(LogCapture::Warning),
              std::vector<std::string>{"Can't modify array with undefined raid type"});
    EXPECT_TRUE(backends.log->matching("GetModifyTarget").empty());
    EXPECT_TRUE(backends.log->matching("sendCommand(<Cancel").empty());
}

// One option per adapter level, filled from the device's answer for the current array.
TEST_F(ModifyWizard, OptionsFollowTheAnswersForTheCurrentArray)
{
    // The array is set before the models are assigned, so the options have to come from assigning
    // alone, without a later list change.
    setArray(EnumTypes::RAID_1);
    QSignalSpy scheme(&model, &ModifyArrayWizardProxyModel::currentSchemeChanged);
    assignModels();
    EXPECT_GE(scheme.count(), 1);
    EXPECT_EQ(model.currentRAID(), EnumTypes::RAID_1);
    EXPECT_FALSE(model.currentRaidDescription().isEmpty());

    const QList<ModifyExtendedRAIDItem *> options = items();
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options.at(0)->type(), EnumTypes::RAID_0);
    EXPECT_EQ(options.at(0)->availableSize(), 1000u * 1024);
    // The backup size of the answer becomes the mirror size: 0 for RAID 0, and 500 KiB for RAID 1,
    // which is 512000 after the multiplication by 1024.
    EXPECT_EQ(options.at(0)->mirrorSize(), 0u);
    EXPECT_TRUE(options.at(0)->enabled());
    EXPECT_EQ(options.at(1)->mirrorSize(), 500u * 1024);
    EXPECT_EQ(options.at(1)->diskList(), (QList<int>{0, 1}));
    EXPECT_EQ(options.at(1)->capacityList(), (QList<qreal>{500.0 * 1024, 500.0 * 1024}));
    // No answer for JBOD: a default record, not accepted, no size.
    EXPECT_EQ(options.at(2)->type(), EnumTypes::RAID_JBOD);
    EXPECT_FALSE(options.at(2)->enabled());
    EXPECT_EQ(options.at(2)->availableSize(), 0u);
    EXPECT_FALSE(model.pdSizeAvailable());

    QSignalSpy future(&model, &ModifyArrayWizardProxyModel::futureRAIDChanged);
    // An enumeration value selects by level, a plain number by position. The two calls that match
    // change the selection. RAID 5 is not offered and clears it, which makes the third signal.
    // Position 3 lies behind the last option, 2, and finds the selection already null, so there is
    // no fourth.
    model.select(EnumTypes::RAID_1);
    EXPECT_EQ(model.futureRAID(), options.at(1));
    model.select(0);
    EXPECT_EQ(model.futureRAID(), options.at(0));
    model.select(EnumTypes::RAID_5);
    EXPECT_EQ(model.futureRAID(), nullptr);
    model.select(3);
    EXPECT_EQ(model.futureRAID(), nullptr);
    EXPECT_EQ(future.count(), 3);
}

// A number from QML (an enumeration constant is one) reaches select(int): a position.
TEST_F(ModifyWizard, ScriptNumbersSelectByPosition)
{
    setArray(EnumTypes::RAID_1);
    assignModels();
    // The model has no parent, and an engine takes ownership of such objects when they are
    // wrapped. Without this call the engine could delete a member of the fixture.
    QQmlEngine::setObjectOwnership(&model, QQmlEngine::CppOwnership);
    QJSEngine engine;
    engine.globalObject().setProperty(QStringLiteral("wizard"), engine.newQObject(&model));
    // The number 2 means the third option here, JBOD.
    const QJSValue result = engine.evaluate(QStringLiteral("wizard.select(2)"));
    ASSERT_FALSE(result.isError()) << result.toString().toStdString();
    ASSERT_NE(model.futureRAID(), nullptr);
    EXPECT_EQ(model.futureRAID()->type(), EnumTypes::RAID_JBOD);
}

// A disk change that leaves the answers as they were asks the device again but keeps the option
// objects and the selection; a changed answer refills the same objects; a different number of
// levels recreates them, which moves the selection to a new object.
TEST_F(ModifyWizard, UnchangedAnswersKeepTheItemsAndTheSelection)
{
    setArray(EnumTypes::RAID_1);
    assignModels();
    model.select(EnumTypes::RAID_0);
    const QList<ModifyExtendedRAIDItem *> before = items();
    ModifyExtendedRAIDItem *selected = model.futureRAID();
    ASSERT_NE(selected, nullptr);
    // The spies start after the selection, so the counts below cover nothing but the disk and
    // adapter changes.
    QSignalSpy options(&model, &ModifyArrayWizardProxyModel::supportRAIDModeChanged);
    QSignalSpy future(&model, &ModifyArrayWizardProxyModel::futureRAIDChanged);
    auto *disks = Models::PDListModel::instance(nullptr, nullptr);
    const std::size_t asked = backends.log->matching("GetModifyTarget").size();

    // Sends the signal of a disk change without changing a disk. The wizard must ask again for
    // each of its three levels, JBOD included, and then find that the answers are the same.
    emit disks->dataChanged(disks->index(0, 0), disks->index(1, 0));
    EXPECT_EQ(backends.log->matching("GetModifyTarget").size(), asked + 3);
    EXPECT_EQ(items(), before);
    EXPECT_EQ(model.futureRAID(), selected);
    EXPECT_EQ(options.count(), 0);
    EXPECT_EQ(future.count(), 0);

    // The answer for RAID 0 now refuses the level and names a single disk. The selected object
    // shows the new values itself, so the options signal once while the selection does not.
    answerModifyTarget(3, EnumTypes::RAID_0, modifyAnswer(1000, 0, false, {0}, {500}));
    emit disks->dataChanged(disks->index(0, 0), disks->index(1, 0));
    EXPECT_EQ(items(), before);
    EXPECT_FALSE(selected->enabled());
    EXPECT_EQ(selected->diskList(), (QList<int>{0}));
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(future.count(), 0);

    // The QPointer becomes null when its object is deleted, which shows that the replaced option
    // is gone once the deferred deletions have run. Code that holds an option pointer across a
    // change of levels must fetch it again.
    QPointer<ModifyExtendedRAIDItem> old = selected;
    setAdapter({EnumTypes::RAID_0, EnumTypes::RAID_1});
    ASSERT_EQ(items().size(), 2);
    EXPECT_NE(model.futureRAID(), selected);
    EXPECT_EQ(model.futureRAID()->type(), EnumTypes::RAID_0);
    EXPECT_EQ(future.count(), 1);
    processDeferredDeletes();
    EXPECT_TRUE(old.isNull());
}

TEST_F(ModifyWizard, CommandsCancelFirstThenModify)
{
    // Each case turns an array of currentRaid into RAID 1, with the device's answer for that level
    // and the code it returns for the modify command.
    struct Case
    {
        const char *name;
        int currentRaid;
        std::string raid1Answer;
        int modifyCode;
        bool result;
    };
    // Code 0 accepts the command and code 6 refuses it. A JBOD array also needs disks in the
    // answer: with an empty list the result is false although the device returned 0.
    const std::vector<Case> cases{
            {"accepted", EnumTypes::RAID_0, modifyAnswer(500, 500, true, {0, 1}, {500, 500}), 0,
             true},
            {"refused", EnumTypes::RAID_0, modifyAnswer(500, 500, true, {0, 1}, {500, 500}), 6,
             false},
            {"from JBOD without disks", EnumTypes::RAID_JBOD, modifyAnswer(500, 500, true, {}, {}),
             0, false},
            {"from JBOD with disks", EnumTypes::RAID_JBOD,
             modifyAnswer(500, 500, true, {0, 1}, {500, 500}), 0, true},
    };
    // Assigned once, before any array exists, so each setArray in the loop reaches the wizard as a
    // list change.
    assignModels();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setArray(c.currentRaid, c.raid1Answer);
        fake->commandCodes["ModifyPackageVD"] = std::uint8_t(c.modifyCode);
        // Cleared after the array is set, so that the two commands counted below belong to this
        // case.
        backends.log->clear();
        model.select(EnumTypes::RAID_1);
        ASSERT_NE(model.futureRAID(), nullptr);
        EXPECT_EQ(model.createCommands(), c.result);
        // Both commands go out in every case, also where the result is false, and the cancel
        // request must come first. The text ">3<" is the array's id as the content of an element.
        const auto sent = backends.log->matching("sendCommand(");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_NE(sent.at(0).find("<CancelRAIDRequest"), std::string::npos) << sent.at(0);
        EXPECT_NE(sent.at(1).find("<ModifyPackageVD>"), std::string::npos) << sent.at(1);
        EXPECT_NE(sent.at(1).find(">3<"), std::string::npos) << sent.at(1);
        // The next case starts from another array so that its handler runs again.
        setArrays({});
    }
}

class UpgradeWizard : public WizardFixture
{
protected:
    // Disk 2 is free and has the default size, disk 3 is free with a size of 100. The upgrade
    // model is not given any lists by the tests.
    UpgradeWizard()
    {
        setAdapter({EnumTypes::RAID_1, EnumTypes::RAID_5, EnumTypes::RAID_10});
        setDisks({wizardDiskXml(0, EnumTypes::PDStatus_Assigned),
                  wizardDiskXml(1, EnumTypes::PDStatus_Assigned),
                  wizardDiskXml(2, EnumTypes::PDStatus_Free),
                  wizardDiskXml(3, EnumTypes::PDStatus_Free, 100)});
    }

    UpgradeWizardProxyModel model;
};

TEST_F(UpgradeWizard, AddedDisksGiveTheLevelsTheDeviceAccepts)
{
    setArrays({wizardArrayXml(3, EnumTypes::RAID_1, {0, 1})});
    // RAID 5 gets sizes, RAID 10 gets zeros and RAID 1 gets no answer. Just the level with a size
    // becomes an option, although three requests are sent, as many as the adapter has levels.
    answerMigrateTarget(3, EnumTypes::RAID_5, {2}, targetAnswer("GetMigrateTarget", 2000, 1000));
    answerMigrateTarget(3, EnumTypes::RAID_10, {2}, targetAnswer("GetMigrateTarget", 0, 0));
    model.calculateRAIDListForDisks({2});
    const QObjectList options = model.calculateRAIDList();
    ASSERT_EQ(options.size(), 1);
    auto *raid5 = qobject_cast<ExtendedRAIDItem *>(options.first());
    EXPECT_EQ(raid5->type(), EnumTypes::RAID_5);
    // For RAID 5 the backup size counts as parity, 1000 KiB times 1024, and the mirror size stays
    // 0.
    EXPECT_EQ(raid5->paritySize(), 1000u * 1024);
    EXPECT_EQ(raid5->mirrorSize(), 0u);
    EXPECT_FALSE(raid5->initializationEnabled());
    EXPECT_FALSE(raid5->spareEnabled());
    EXPECT_EQ(raid5->description(), QStringLiteral("Minimum 3 hard drives."));
    EXPECT_EQ(backends.log->matching("getCondition(<GetMigrateTarget>").size(), 3u);
    // The number is a position among the adapter's levels, not among the options, of which there
    // is only one. Position 2 is RAID 10; position 3 is past the end and gives the undefined
    // level.
    EXPECT_EQ(model.findRAIDById(2), EnumTypes::RAID_10);
    EXPECT_EQ(model.findRAIDById(3), EnumTypes::RAID_Undefined);
    // Disk 3 is free but smaller than the array's disks.
    EXPECT_EQ(model.availablePDAsSpare(), (QList<int>{2}));

    // Without added disks there is nothing to ask the device. The options of the former
    // calculation are dropped as well and deleted once the deferred deletions run.
    QPointer<QObject> previous = options.first();
    backends.log->clear();
    model.calculateRAIDListForDisks({});
    EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    EXPECT_TRUE(backends.log->matching("GetMigrateTarget").empty());
    processDeferredDeletes();
    EXPECT_TRUE(previous.isNull());
}

TEST_F(UpgradeWizard, WithoutAnArrayNothingIsAsked)
{
    // Disk 2 is free and would be asked about if there were an array. With none there is nothing
    // to extend and no array a spare could serve, so both lists stay empty.
    setArrays({});
    model.calculateRAIDListForDisks({2});
    EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    EXPECT_TRUE(backends.log->matching("GetMigrateTarget").empty());
    EXPECT_TRUE(model.availablePDAsSpare().isEmpty());
}

} // namespace
