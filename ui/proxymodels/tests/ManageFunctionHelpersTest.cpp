/*
 * Checks the helpers that turn the adapter, array and disk lists into flags and texts for the
 * actions allowed at the moment. A test fills the shared lists through the wizard fixture, creates
 * a helper, gives it an id and reads its properties; later list changes must reach the living
 * helper by themselves. The alarm helper is driven by prepared device answers instead, and the log
 * of the fake backend shows what it asked and sent.
 */
#include "AdapterBuzzerRingStatusDetectionHelper.h"
#include "AdapterListModel.h"
#include "PDItemManageFunctionHelper.h"
#include "PackageVDItemManageFunctionHelper.h"
#include "WizardBackend.h"

#include "LogCapture.h"
#include "QtPrinters.h"

#include <QSignalSpy>

using namespace Helpers;

namespace {

// Every support flag used here is on, so that a refused action comes from the state of the arrays
// and disks and not from missing support.
const QString arrayFeatures = QStringLiteral(
        "<SupportMigration>1</SupportMigration><SupportAddSpareDrive>1</SupportAddSpareDrive>"
        "<SupportInitialization>1</SupportInitialization><SupportDeleteArray>1</SupportDeleteArray>"
        "<SupportModifyArray>1</SupportModifyArray>");
const QString diskFeatures = QStringLiteral("<SupportMediaPatrol>1</SupportMediaPatrol>"
                                            "<SupportMigration>1</SupportMigration>"
                                            "<SupportSpare>1</SupportSpare>");

// Both numbers default to 0, which the tests use for a disk that is not being checked. The arg
// calls bind to the second literal alone, so the feature text in front of it is not searched for
// markers.
QString disk(int id, int status, int pdBGA = 0, int percentage = 0)
{
    return wizardDiskXml(id, status, 1000000000,
                         diskFeatures + QStringLiteral("<PDBGAType>%1</PDBGAType>"
                                                       "<BGAPercentage>%2</BGAPercentage>")
                                                .arg(pdBGA)
                                                .arg(percentage));
}

// The adapter is set in the constructor, before a test fills the arrays and disks that belong to
// it.
class ManageHelpers : public WizardFixture
{
protected:
    ManageHelpers() { setAdapter({EnumTypes::RAID_5}); }
};

TEST_F(ManageHelpers, ArrayActionsFollowFreeDisksAndMigrations)
{
    // One table row: the lists to load, the array to ask about and the expected flags. The flags
    // are compared by position, so their order has to match the vector read from the helper below.
    struct Case
    {
        const char *name;
        QStringList arrays;
        QStringList disks;
        int id;
        // canAddSpareDrive, canDeleteArray, canModifyArray, canRunInitialization,
        // canRunMigration, canRunUpgrade, hasMediaPatrolItem
        std::vector<bool> flags;
    };
    const int assigned = EnumTypes::PDStatus_Assigned;
    const int free = EnumTypes::PDStatus_Free;
    const QString array0 = wizardArrayXml(0, EnumTypes::RAID_5, {0, 1, 2}, 0, arrayFeatures);
    // A free disk is needed for adding a spare, for migration and for upgrade. A migration of
    // another array blocks the last two but not the spare. Deleting, modifying and initializing
    // stay possible in every case where the array exists. The disk check flag follows the array's
    // own members: disk 1 counts, while disk 3 outside the array does not.
    const std::vector<Case> cases{
            {"idle with a free disk",
             {array0},
             {disk(0, assigned), disk(1, assigned), disk(2, assigned), disk(3, free)},
             0,
             {true, true, true, true, true, true, false}},
            {"another array migrates",
             {array0, wizardArrayXml(1, EnumTypes::RAID_5, {4, 5}, EnumTypes::VDBGA_Migrate)},
             {disk(0, assigned), disk(1, assigned), disk(2, assigned), disk(3, free)},
             0,
             {true, true, true, true, false, false, false}},
            {"no free disk, a member checking",
             {array0},
             {disk(0, assigned), disk(1, assigned, EnumTypes::PDBGA_MediaPatrol),
              disk(2, assigned)},
             0,
             {false, true, true, true, false, false, true}},
            {"a disk outside the array checking",
             {array0},
             {disk(0, assigned), disk(1, assigned), disk(2, assigned),
              disk(3, free, EnumTypes::PDBGA_MediaPatrol)},
             0,
             {true, true, true, true, true, true, false}},
            {"no such array",
             {array0},
             {disk(0, assigned), disk(3, free)},
             7,
             {false, false, false, false, false, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setArrays(c.arrays);
        setDisks(c.disks);
        // The helper is created after the lists are filled, so the one signal counted here comes
        // from setting the id. The signal is also due for id 7, which matches no array.
        PackageVDItemManageFunctionHelper helper;
        QSignalSpy status(&helper, &PackageVDItemManageFunctionHelper::statusChanged);
        helper.setPackageVDID(c.id);
        EXPECT_EQ(status.count(), 1);
        // Read in the order given in Case. When a flag is added, both places and each table row
        // have to change together.
        const std::vector<bool> flags{helper.canAddSpareDrive(),  helper.canDeleteArray(),
                                      helper.canModifyArray(),    helper.canRunInitialization(),
                                      helper.canRunMigration(),   helper.canRunUpgrade(),
                                      helper.hasMediaPatrolItem()};
        EXPECT_EQ(flags, c.flags);
        // Lists emptied while the helper lives: every flag clears.
        setArrays({});
        EXPECT_FALSE(helper.canDeleteArray());
    }
}

TEST_F(ManageHelpers, ArrayHelperWithoutAnIdStaysSilent)
{
    // The array has the id 0 and supports everything, so a helper that took 0 as its default id
    // would report flags here.
    setArrays({wizardArrayXml(0, EnumTypes::RAID_5, {0}, 0, arrayFeatures)});
    PackageVDItemManageFunctionHelper helper;
    QSignalSpy status(&helper, &PackageVDItemManageFunctionHelper::statusChanged);
    // Neither a direct update nor a change of the disk list may signal while no id has been set.
    helper.updateStatus();
    setDisks({disk(0, EnumTypes::PDStatus_Assigned)});
    EXPECT_EQ(status.count(), 0);
    EXPECT_FALSE(helper.canDeleteArray());
}

TEST_F(ManageHelpers, DiskCheckIsRefusedWithTheReason)
{
    // The general text says what the user can do, the extended one names the operation in the way.
    // Both are empty when the check is allowed, and also for a free disk, which is refused without
    // a reason.
    struct Case
    {
        const char *name;
        QStringList arrays;
        QStringList disks;
        int id;
        bool canRunMediaPatrol;
        QString general;
        QString extended;
    };
    const int assigned = EnumTypes::PDStatus_Assigned;
    const QString later =
            QStringLiteral("You can run disk check after the current operation is complete.");
    // A disk can be blocked as a member of a busy array, or as its target: in the migrating case
    // array 0 holds only disk 4, and disk 3 appears just under TargetDisks. Checks on other disks
    // block it too, with their ids joined as "2,5". Its own check takes the place of both texts
    // and shows the progress, here 85%.
    const std::vector<Case> cases{
            {"idle",
             {wizardArrayXml(0, EnumTypes::RAID_1, {3, 4})},
             {disk(3, assigned), disk(4, assigned)},
             3,
             true,
             {},
             {}},
            {"a disk of a rebuilding array",
             {wizardArrayXml(0, EnumTypes::RAID_1, {3, 4}, EnumTypes::VDBGA_Rebuild)},
             {disk(3, assigned), disk(4, assigned)},
             3,
             false,
             later,
             QStringLiteral("Rebuild in progress")},
            {"a target disk of a migrating array",
             {wizardArrayXml(0, EnumTypes::RAID_1, {4}, EnumTypes::VDBGA_Migrate,
                             QStringLiteral("<TargetDisks><ID>3</ID></TargetDisks>"))},
             {disk(3, assigned), disk(4, assigned)},
             3,
             false,
             later,
             QStringLiteral("Upgrade in progress")},
            {"disks 2 and 5 checking",
             {},
             {disk(2, assigned, EnumTypes::PDBGA_MediaPatrol), disk(3, assigned),
              disk(5, assigned, EnumTypes::PDBGA_MediaPatrol)},
             3,
             false,
             later,
             QStringLiteral("Checking disk 2,5")},
            {"its own check at 85 %",
             {},
             {disk(3, assigned, EnumTypes::PDBGA_MediaPatrol, 85)},
             3,
             false,
             QStringLiteral("Checking disk (85%)"),
             QStringLiteral("Checking disk (85%)")},
            {"a free disk has no disk check",
             {},
             {disk(3, EnumTypes::PDStatus_Free)},
             3,
             false,
             {},
             {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setArrays(c.arrays);
        setDisks(c.disks);
        // A new helper for each case, created after the lists, starts without the texts of the
        // case before.
        PDItemManageFunctionHelper helper;
        helper.setPdID(c.id);
        EXPECT_EQ(helper.canRunMediaPatrol(), c.canRunMediaPatrol);
        EXPECT_EQ(helper.mediaPatrolGeneralProhibitionString(), c.general);
        EXPECT_EQ(helper.mediaPatrolExtendedProhibitionString(), c.extended);
    }
}

// Migration, freeing and sparing; a disk that leaves the list keeps the last values.
TEST_F(ManageHelpers, DiskActionsAndAVanishedDisk)
{
    // The migrating array does not contain disk 3. Its migration still blocks a migration with
    // that disk, while freeing and sparing it remain possible.
    setArrays({wizardArrayXml(0, EnumTypes::RAID_5, {0}, EnumTypes::VDBGA_Migrate)});
    setDisks({disk(0, EnumTypes::PDStatus_Assigned), disk(3, EnumTypes::PDStatus_Free)});
    PDItemManageFunctionHelper helper;
    helper.setPdID(3);
    EXPECT_FALSE(helper.canRunMigration());
    EXPECT_TRUE(helper.canRunFreePD());
    EXPECT_TRUE(helper.canRunSparePD());
    // No id is set again here: the helper has to notice the change of the array list itself.
    setArrays({});
    EXPECT_TRUE(helper.canRunMigration());
    // Disk 0 is assigned, so both actions are refused even though no array is left.
    helper.setPdID(0);
    EXPECT_FALSE(helper.canRunMigration());
    EXPECT_FALSE(helper.canRunFreePD());

    // Returns to the free disk first, so that the flags are true before it vanishes. Cleared flags
    // could then be told apart from kept ones.
    helper.setPdID(3);
    QSignalSpy status(&helper, &PDItemManageFunctionHelper::statusChanged);
    setDisks({disk(0, EnumTypes::PDStatus_Assigned)});
    // A change of the list may cause more than one signal, so the test asks for at least one.
    EXPECT_GE(status.count(), 1);
    EXPECT_TRUE(helper.canRunMigration());
    EXPECT_TRUE(helper.canRunFreePD());
}

class Alarm : public WizardFixture
{
protected:
    // Prepares the reply to the next Buzzer request for the adapter with this serial. It replaces
    // the former reply, so a test can change the state between two updates.
    void setBuzzer(const std::string &answer)
    {
        fake->singlesByKey["Buzzer"]["SERIAL-A"] = {true, answer};
    }
};

TEST_F(Alarm, RingingFollowsTheBuzzerAnswer)
{
    setAdapter({EnumTypes::RAID_1}, {},
               QStringLiteral("<SupportAudibleAlarm>1</SupportAudibleAlarm>"
                              "<AlarmStatus>1</AlarmStatus>"));
    setBuzzer("<Buzzer><AdapterID>0</AdapterID><RingStatus>1</RingStatus></Buzzer>");
    // Creating the helper is enough for the first request: the ringing state is already true and
    // one Buzzer request is logged before updateStatus is called.
    AdapterBuzzerRingStatusDetectionHelper helper;
    EXPECT_EQ(helper.interval(), 5000);
    EXPECT_TRUE(helper.buzzerRingingNow());
    EXPECT_EQ(backends.log->matching("getSingleInfo(Buzzer,SERIAL-A)").size(), 1u);

    LogCapture log;
    QSignalSpy ringing(&helper, &AdapterBuzzerRingStatusDetectionHelper::buzzerRingingNowChanged);
    // The RingStatus element is not closed, so the answer is not valid XML. A failed parse has to
    // end the ringing state instead of keeping the former true, and it logs one error.
    setBuzzer("<Buzzer><RingStatus>1</Buzzer>");
    helper.updateStatus();
    EXPECT_FALSE(helper.buzzerRingingNow());
    EXPECT_EQ(log.texts(LogCapture::Error), std::vector<std::string>{"error: Can't parse data!"});

    setBuzzer("<Buzzer><AdapterID>0</AdapterID><RingStatus>0</RingStatus></Buzzer>");
    helper.updateStatus();
    helper.updateStatus();
    EXPECT_FALSE(helper.buzzerRingingNow());
    // Three updates give three signals, although only the first one changed the value from true to
    // false. Receivers must not take the signal as proof of a change.
    EXPECT_EQ(ringing.count(), 3);

    // Forgets the earlier requests, so that what follows comes from muting alone. Muting sends one
    // command and then reads the adapter once more.
    backends.log->clear();
    helper.muteAlarm();
    const auto sent = backends.log->matching("sendCommand(<OEMCommand>");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.front().find("<OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue>"),
              std::string::npos)
            << sent.front();
    EXPECT_EQ(backends.log->matching("getSingleInfo(Adapter,SERIAL-A)").size(), 1u);
}

TEST_F(Alarm, NoRequestWithoutAnAudibleAlarm)
{
    // The first adapter does not report an audible alarm; the second supports it but gives no
    // alarm status. The prepared answer says ringing in both rounds, so a request sent by mistake
    // would also show in the state.
    for (const QString &extra :
         {QString(), QStringLiteral("<SupportAudibleAlarm>1</SupportAudibleAlarm>")}) {
        setAdapter({EnumTypes::RAID_1}, {}, extra);
        setBuzzer("<Buzzer><AdapterID>0</AdapterID><RingStatus>1</RingStatus></Buzzer>");
        AdapterBuzzerRingStatusDetectionHelper helper;
        QSignalSpy ringing(&helper,
                           &AdapterBuzzerRingStatusDetectionHelper::buzzerRingingNowChanged);
        // The signal is sent even though nothing was asked and the state stayed false.
        helper.updateStatus();
        EXPECT_FALSE(helper.buzzerRingingNow());
        EXPECT_EQ(ringing.count(), 1);
    }
    // The log is not cleared between the rounds, so this covers both adapters, including the
    // creation of each helper.
    EXPECT_TRUE(backends.log->matching("Buzzer").empty());
}

TEST_F(Alarm, ActivationRefreshesOnlyWhenDisabled)
{
    setAdapter({EnumTypes::RAID_1});
    AdapterBuzzerRingStatusDetectionHelper helper;
    helper.setInterval(60000);
    EXPECT_EQ(helper.interval(), 60000);
    // Both spies start after the helper is created, so its first update is not counted.
    QSignalSpy ringing(&helper, &AdapterBuzzerRingStatusDetectionHelper::buzzerRingingNowChanged);
    QSignalSpy enabled(&helper, &AdapterBuzzerRingStatusDetectionHelper::enabledChanged);
    // The method is called by name through the meta-object system, and the assertion fails if no
    // method of that name can be invoked. The helper is still enabled at this point, so the call
    // must not refresh.
    ASSERT_TRUE(QMetaObject::invokeMethod(&helper, "activateAndForceUpdate"));
    EXPECT_EQ(ringing.count(), 0);
    // Disabling sends a ringing signal of its own, which is the first of the two counted at the
    // end. The second comes with the activation, which switches the helper on again.
    helper.setEnabled(false);
    EXPECT_EQ(ringing.count(), 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(&helper, "activateAndForceUpdate"));
    EXPECT_TRUE(helper.enabled());
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_EQ(ringing.count(), 2);
}

} // namespace
