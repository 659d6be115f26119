// The program's own start-up (runProgram, as its main calls it: start-up routines,
// "qrc:/qml/main.qml", the schedule checker, the event loop) driven by a table of user steps: mouse clicks on items found by objectName, typed text and keys, sent to
// the window as input events, and a path typed into the file dialog the program opens. After each
// step its checks are polled on the items (or on the disk tool's transcript); a step that names a
// view saves the window as <folder>/<view>.png and fails when an earlier PNG of the folder shows
// the same pixels. The program keeps running after the walk, until it is closed like any running
// copy.
//
// Prints one line per event, flushed at once: "window <X11 window id>" once the window shows,
// "step <n> at <ms> ms: <view or ->", "walk done", "walk failed: <reason>", and "the GUI thread
// waits for the device layer" when a device call on the GUI thread would wait for the held
// devices (the devices are then let through, and the walk's checks of the waiting state fail). A failed walk saves walk-failure-<walk>.png and ends the program with
// exit code 3.
// Environment: NOLVA_WALK names the table ("enclosures", "no-enclosure" or "wizards");
// NOLVA_WALK_SHOTS the folder of the PNGs; for "wizards", NOLVA_TEST_DISKPART_TRANSCRIPT the disk
// tool's transcript, which the formatting steps read, and NOLVA_WALK_FIRMWARE the firmware image
// the walk writes and flashes.
//
// Item paths: segments separated by '/', each an objectName with an optional [property=value]
// (or [property^=prefix]) filter; every segment is looked for among the visible descendants of
// the previous match, the first in depth-first order.

#include "Bridge.h"
#include "InstancePrompter.h"
#include "ProgramStart.h"
#include "QtSingleApplication.h"
#include "SimController.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A walk never asks to close a running copy: it is started on a fresh instance.
class RefusingPrompter : public InstancePrompter
{
public:
    bool askToCloseRunningInstance() override { return false; }
    void warnCloseFailed() override {}
    void tellCloseRefused(CloseProtocol::Refusal) override {}
};

struct Action
{
    // FileDialog: the open file dialog gets the firmware image's path typed and Return.
    // OpenDevices: lets the held device layer be built (see heldFactories).
    enum Kind { Click, Type, Key, FileDialog, OpenDevices };
    Kind kind;
    const char *target; // Click: the item path.
    const char *text;   // Type: the text.
    Qt::Key key;        // Key: the key.
};

Action click(const char *path)
{
    return {Action::Click, path, nullptr, Qt::Key_unknown};
}

// Typed into the window's focus item.
Action type(const char *text)
{
    return {Action::Type, nullptr, text, Qt::Key_unknown};
}

Action key(Qt::Key key)
{
    return {Action::Key, nullptr, nullptr, key};
}

Action answerFileDialog()
{
    return {Action::FileDialog, nullptr, nullptr, Qt::Key_unknown};
}

Action openDevices()
{
    return {Action::OpenDevices, nullptr, nullptr, Qt::Key_unknown};
}

// Every walk holds the device families' preparation until its first step has looked at the
// window: every family waits for this gate.
std::promise<void> devicesGate;
bool devicesHeld = false;

std::vector<UniversalAdapterWrapper::Factory> heldFactories()
{
    std::vector<UniversalAdapterWrapper::Factory> factories = Bridge::defaultBackendFactories();
    const std::shared_future<void> opened = devicesGate.get_future().share();
    for (UniversalAdapterWrapper::Factory &factory : factories) {
        factory = [family = factory, opened] {
            opened.wait();
            return family();
        };
    }
    devicesHeld = true;
    return factories;
}

void openDevicesGate()
{
    try {
        devicesGate.set_value();
    } catch (const std::future_error &) {
    }
}

bool screenShown()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        auto *slot = quick ? quick->findChild<QQuickItem *>(QStringLiteral("screenLoader"))
                           : nullptr;
        if (slot && !slot->property("source").toString().isEmpty())
            return true;
    }
    return false;
}

// Runs while the application object is made. A window whose screen waits for the devices turns
// the event loop before its screen is there: the gate then opens, so that the screen can come
// (and the walk's first check fails) instead of both waiting for each other.
void openDevicesGateForAWaitingScreen()
{
    if (!devicesHeld)
        return;
    QTimer::singleShot(0, [] {
        if (!screenShown())
            openDevicesGate();
    });
}
Q_COREAPP_STARTUP_FUNCTION(openDevicesGateForAWaitingScreen)

// The firmware image the wizard walk flashes: written for the first enclosure ("Studio", device
// 2563) into the file named by NOLVA_WALK_FIRMWARE once the program runs.
QString firmwarePath()
{
    return QString::fromLocal8Bit(qgetenv("NOLVA_WALK_FIRMWARE"));
}

bool writeFirmwareImage()
{
    const QString path = firmwarePath();
    return !path.isEmpty() &&
           Nolva::Sim::SimController::instance().writeFirmwareImage(
                   path.toStdString(), 1048576, ZrApi::FlashTypeFirmware, {2, 0, 3, 0x1057},
                   uint16_t(2563), 0);
}

// Holds when the first visible item at path has the property's value (compared as text; a value
// "a..b" holds for a number from a to b). With the property "visible" and the value "false" it
// holds when no visible item is at path.
struct Check
{
    const char *path;
    const char *property;
    const char *value;
};

struct Step
{
    const char *view; // nullptr: no screenshot.
    std::vector<Action> actions;
    std::vector<Check> checks;
    // Shot at once when the checks hold, without waiting for the frame to settle: the view
    // leaves by itself (a notice shown while a task runs).
    bool instant = false;
};

// The disk tool's transcript (NOLVA_TEST_DISKPART_TRANSCRIPT): the check's path is "@transcript",
// its property a text and its value how many times at least the text appears.
const char *const transcriptPath = "@transcript";
// The device layer: the check's property is "ready", its value "true" or "false".
const char *const hubPath = "@hub";

const char *const pageSource = "pageLoader";

Check page(const char *url)
{
    return {pageSource, "source", url};
}

Check shown(const char *path)
{
    return {path, "visible", "true"};
}

Check gone(const char *path)
{
    return {path, "visible", "false"};
}

Check selected(const char *path)
{
    return {path, "selected", "true"};
}

// Opens the device menu and picks the enclosure shown under that name.
std::vector<Action> chooseDevice(const char *entryPath)
{
    return {click("deviceMenuButton"), click(entryPath)};
}

// The default enclosures: "Studio" first (RAID 5 "Projects" on disks 1-3, dedicated spare 4,
// global spare 5), then "Vault" (RAID 1 "Archive" on disks 1-2 under initialisation, SMART on
// disk 1, free disks 3 and 4), "Travel" (no array, free disks 1 and 2) and the two-bay "Edit
// Suite". Every sidebar entry of the first three is clicked.
// The walk starts while the device layer is held back: the main screen is already there, busy,
// and nothing on it says yet that no enclosure is attached.
std::vector<Step> enclosureWalk()
{
    const char *overview = "qrc:///qml/PageOverview.qml";
    const char *array = "qrc:///qml/PageArray.qml";
    const char *disk = "qrc:///qml/PageDisk.qml";
    return {
            {"StartupNoDeviceYet",
             {},
             {{hubPath, "ready", "false"},
              {"screenLoader", "source", "qrc:///qml/ScreenIndex.qml"},
              page("qrc:///qml/PageOverviewRescan.qml"),
              shown("rescanBusy"),
              gone("rescanHint"),
              gone("rescanButton"),
              {"deviceMenuName", "text", ""},
              {"statusBarLinkType", "text", ""},
              {hubPath, "ready", "false"}}},
            {nullptr, {openDevices()}, {{hubPath, "ready", "true"}}},
            {"PageOverview",
             {},
             {page(overview), {"deviceMenuName", "text", "Studio"}, shown("arrayRow0")}},
            {"PageArrayDisks",
             {click("sidebarArraysGroup/sidebarGroupHeader"),
              click("sidebarArrayRow0/sidebarGroupRowArea")},
             {page(array), {"arrayTabs", "currentIndex", "0"}, shown("diskRow1")}},
            {"PageArrayMaintenance",
             {click("arrayTabs/tabTitle1")},
             {{"arrayTabs", "currentIndex", "1"}, shown("runButton")}},
            {"PageDisk-Actions",
             {click("sidebarArrayRow0/sidebarGroupArrowArea"), click("sidebarArrayDisk1")},
             {page(disk), selected("sidebarArrayDisk1"), shown("pageDiskActions")}},
            {"PageDisk-Details",
             {click("pageDiskTabs/tabTitle1")},
             {{"pageDiskTabs", "currentIndex", "1"}, shown("pageDiskDetails")}},
            {nullptr, {click("sidebarArrayDisk2")}, {page(disk), selected("sidebarArrayDisk2")}},
            {nullptr, {click("sidebarArrayDisk3")}, {page(disk), selected("sidebarArrayDisk3")}},
            {nullptr, {click("sidebarArrayDisk4")}, {page(disk), selected("sidebarArrayDisk4")}},
            {nullptr,
             {click("sidebarGlobalSpareGroup/sidebarGroupHeader"), click("sidebarGlobalSpare5")},
             {page(disk), selected("sidebarGlobalSpare5")}},
            {nullptr, {click("sidebarOverviewButton")}, {page(overview)}},
            {"PageSettings",
             {click("sidebarManagementItem0")},
             {page("qrc:///qml/PageSettings.qml"), shown("settingsAlias")}},
            {"PageApplicationSettings",
             {click("sidebarManagementItem1")},
             {page("qrc:///qml/PageApplicationSettings.qml"), shown("languageComboBox")}},
            {"PageNotifications",
             {click("sidebarManagementItem2")},
             {page("qrc:///qml/PageNotifications.qml"), shown("notificationsList")}},
            {"PageUpdates",
             {click("sidebarManagementItem3")},
             {page("qrc:///qml/PageUpdates.qml"), shown("checkNowButton")}},
            {"BellNotificationsPopup",
             {click("bellButton")},
             {{"bellDropDown", "showing", "true"}, shown("bellViewAll")}},
            {nullptr, {click("bellButton")}, {{"bellDropDown", "showing", "false"}}},
            {nullptr,
             chooseDevice("deviceMenuEntry[text=Vault]"),
             {{"deviceMenuName", "text", "Vault"}, page(overview)}},
            {nullptr,
             {click("sidebarArraysGroup/sidebarGroupHeader"),
              click("sidebarArrayRow0/sidebarGroupRowArea")},
             {page(array), shown("smartDetailsLink")}},
            {"SmartStatusInfo",
             {click("smartDetailsLink")},
             {{"popupLoader", "source", "qrc:///qml/Controls/SmartStatusInfo.qml"},
              shown("smartTable")}},
            {nullptr, {click("smartClose")}, {{"popupLoader", "source", ""}}},
            {"TaskView",
             {click("jobShowMore")},
             {shown("taskViewPanel"), shown("taskViewShowLess")}},
            {nullptr, {click("taskViewShowLess")}, {gone("taskViewPanel")}},
            {nullptr,
             {click("sidebarArrayRow0/sidebarGroupArrowArea"), click("sidebarArrayDisk1")},
             {page(disk), selected("sidebarArrayDisk1")}},
            {nullptr, {click("sidebarArrayDisk2")}, {page(disk), selected("sidebarArrayDisk2")}},
            {nullptr,
             {click("sidebarAvailableDisksGroup/sidebarGroupHeader"), click("sidebarFreeDisk3")},
             {page(disk), selected("sidebarFreeDisk3")}},
            {nullptr, {click("sidebarFreeDisk4")}, {page(disk), selected("sidebarFreeDisk4")}},
            {"PageOverviewEmpty",
             chooseDevice("deviceMenuEntry[text=Travel]"),
             {{"deviceMenuName", "text", "Travel"}, page("qrc:///qml/PageOverviewEmpty.qml")}},
            {nullptr,
             {click("sidebarAvailableDisksGroup/sidebarGroupHeader"), click("sidebarFreeDisk1")},
             {page(disk), selected("sidebarFreeDisk1")}},
            {nullptr, {click("sidebarFreeDisk2")}, {page(disk), selected("sidebarFreeDisk2")}},
            {"PageOverview-2tarn",
             chooseDevice("deviceMenuEntry[text=Edit Suite]"),
             {{"deviceMenuName", "text", "Edit Suite"},
              page(overview),
              shown("sidebarArrayButton")}},
    };
}

// No enclosure at all: busy while the device layer is held back; once every family has answered
// and listed nothing, the same page says so.
std::vector<Step> noEnclosureWalk()
{
    return {
            {nullptr,
             {},
             {{hubPath, "ready", "false"},
              page("qrc:///qml/PageOverviewRescan.qml"),
              shown("rescanBusy"),
              gone("rescanHint"),
              {"deviceMenuName", "text", ""},
              {hubPath, "ready", "false"}}},
            {nullptr, {openDevices()}, {{hubPath, "ready", "true"}}},
            {"PageOverviewRescan",
             {},
             {page("qrc:///qml/PageOverviewRescan.qml"),
              gone("rescanBusy"),
              shown("rescanHint"),
              shown("rescanButton"),
              {"deviceMenuName", "text", "No Device"},
              {"statusBarLinkType", "text", "No connection"}}},
    };
}

Check wizard(const char *url)
{
    return {"wizardLoader", "source", url};
}

Check popup(const char *url)
{
    return {"popupLoader", "source", url};
}

Check formatted(const char *text, const char *times)
{
    return {transcriptPath, text, times};
}

// The walk scenario "walk-wizards.json" on fresh settings: "Studio" (ringing, RAID 1 "Media" on
// disks 0-1, free disk 2), the eight-bay "Bench" (free disks 0-5) and the two-bay "Desk Pair" in
// JBOD, whose button presses itself.
std::vector<Step> wizardWalk()
{
    const char *policies = "qrc:///qml/Wizards/DataUsePolicies/DataUsePolicies.qml";
    const char *telemetry = "qrc:///qml/Wizards/Telemetry/TelemetryNotification.qml";
    const char *alarm = "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml";
    const char *manage = "qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml";
    const char *schedule = "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml";
    const char *create = "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml";
    const char *modify = "qrc:///qml/Wizards/ModifyArray2tarn/ModifyArrayWizard2tarn.qml";
    const char *request = "qrc:///qml/Wizards/ModifyRAIDRequest/ModifyRAIDRequest.qml";
    const char *formatting = "qrc:///qml/Wizards/FormattingStorage/FormattingStoragePopup.qml";
    const char *manual = "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareManualWizard.qml";
    const char *upload = "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml";
    const char *overview = "qrc:///qml/PageOverview.qml";
    const char *empty = "qrc:///qml/PageOverviewEmpty.qml";
    const char *array = "qrc:///qml/PageArray.qml";
    return {
            // 1. The consents, queued by the main screen before the devices are ready, then
            // the alarm, noticed once they are.
            {"DataUsePolicies",
             {},
             {{hubPath, "ready", "false"}, popup(policies), shown("popupLoader/termsCheckBox")}},
            {nullptr, {openDevices()}, {{hubPath, "ready", "true"}}},
            {"TelemetryNotification",
             {click("popupLoader/termsCheckBox"), click("popupLoader/eulaCheckBox"),
              click("popupLoader/privacyCheckBox"), click("popupLoader/wizardRightButton")},
             {popup(telemetry)}},
            {"AlarmMute",
             {click("popupLoader/wizardRightButton")},
             {popup(alarm), shown("popupLoader/wizardRightButton")}},
            {nullptr,
             {click("popupLoader/wizardRightButton")},
             {popup(""), {"deviceMenuName", "text", "Studio"}, page(overview)}},
            // The alarm stays on, the buzzer is silent: no "Mute alarm" link.
            {nullptr,
             {click("sidebarManagementItem0")},
             {page("qrc:///qml/PageSettings.qml"),
              {"settingsAlarm", "checked", "true"},
              gone("settingsMuteAlarm")}},
            // 2. A weekly check, then the RAID 1 upgraded with the free disk.
            {nullptr,
             {click("sidebarArraysGroup/sidebarGroupHeader"),
              click("sidebarArrayRow0/sidebarGroupRowArea")},
             {page(array), shown("manageButton")}},
            {nullptr,
             {click("arrayTabs/tabTitle1"), click("radio_check"), click("scheduleLink")},
             {wizard(schedule), shown("wizardLoader/scheduleFrequency")}},
            {"ScheduleWizard",
             {click("wizardLoader/scheduleFrequency"), click("comboEntry[text=Weekly]"),
              click("wizardLoader/scheduleWeekday1")},
             {shown("wizardLoader/scheduleWeekdays"),
              {"wizardLoader/wizardRightButton", "enabled", "true"}}},
            {nullptr,
             {click("wizardLoader/wizardRightButton")},
             {wizard(""), shown("scheduleRow0"), gone("scheduleRow1"),
              {"scheduleRow0/scheduleCell3", "text", "Weekly"}}},
            // The firmware image's path typed into the file dialog, flashed to the end.
            {nullptr,
             {click("sidebarManagementItem3")},
             {page("qrc:///qml/PageUpdates.qml"), shown("manualUpdateLink")}},
            {nullptr,
             {click("manualUpdateLink"), answerFileDialog()},
             {wizard(manual),
              {"wizardLoader/updateSelectionText", "text", "<b>2.0.3.4183</b> selected"}}},
            {"UploadRAIDFirmwareWizard",
             {click("wizardLoader/wizardRightButton")},
             {wizard(upload),
              {"wizardLoader/wizardTitle", "text", "Firmware successfully installed"},
              {"wizardLoader/wizardRightButton", "caption", "OK"}}},
            {nullptr, {click("wizardLoader/wizardRightButton")}, {wizard("")}},
            {nullptr,
             {click("sidebarArrayRow0/sidebarGroupRowArea")},
             {page(array), shown("manageButton")}},
            {nullptr,
             {click("manageButton"), click("manageUpgradeLink")},
             {wizard(manage), {"wizardLoader/wizardTitle", "text", "Upgrade RAID level"}}},
            {"ManageArrayWizard-upgrade",
             {click("wizardLoader/storageFreeDisk[diskID=3]"),
              click("wizardLoader/upgradeRaidSelector/raidSelectorButton[text=RAID 5]")},
             {{"wizardLoader/wizardRightButton", "enabled", "true"}}},
            {nullptr,
             {click("wizardLoader/wizardRightButton")},
             {{"wizardLoader/wizardTitle", "text", "Summary"}}},
            {nullptr, {click("wizardLoader/wizardRightButton")}, {wizard(""), shown("jobShowMore")}},
            // 3. The eight-bay: RAID 5 with a spare by the custom path, formatted.
            {nullptr,
             chooseDevice("deviceMenuEntry[text=Bench]"),
             {{"deviceMenuName", "text", "Bench"}, page(empty)}},
            {nullptr,
             {click("createArrayButton"), click("wizardLoader/customButton"),
              click("wizardLoader/wizardRightButton")},
             {wizard(create), shown("wizardLoader/createArrayChooseRaidPage")}},
            {nullptr,
             {click("wizardLoader/storageFreeDisk[entryId=1]"),
              click("wizardLoader/storageFreeDisk[entryId=2]"),
              click("wizardLoader/storageFreeDisk[entryId=3]"),
              click("wizardLoader/raidSelectorButton[text=RAID 5]")},
             {{"wizardLoader/wizardRightButton", "enabled", "true"}}},
            {"CreateArrayWizard-configure",
             {click("wizardLoader/wizardRightButton"), click("wizardLoader/spareSwitch")},
             {shown("wizardLoader/createArrayConfigurePage"),
              {"wizardLoader/spareSwitch", "checked", "true"},
              {"wizardLoader/arrayNameInput", "text", "Array 01"}}},
            {"CreateArrayWizard-summary",
             {click("wizardLoader/wizardRightButton")},
             {{"wizardLoader/summaryRaid", "text", "RAID 5"},
              {"wizardLoader/summaryDiskCount", "text", "3"},
              {"wizardLoader/summarySpare", "text", "1 (Disk 4)"}}},
            {"FormattingStoragePopup",
             {click("wizardLoader/wizardRightButton")},
             {wizard(""), {"topPopupLoader", "source", formatting}},
             true},
            {"PageOverview-created",
             {},
             {{"topPopupLoader", "source", ""},
              formatted("Label=\"NOLVA Array 01\"", "1"),
              page(overview),
              {"arrayRow0/arrayName", "text", "Array 01"}}},
            // ... a spare added, the array deleted, "Array 01" by the quick path.
            {nullptr,
             {click("arrayRow0/arrayActionMenu"), click("menuAddSpare")},
             {wizard(manage), {"wizardLoader/wizardTitle", "text", "Add a spare drive"}}},
            {"ManageArrayWizard-spare",
             {click("wizardLoader/storageFreeDisk[diskID=5]")},
             {{"wizardLoader/wizardRightButton", "enabled", "true"}}},
            {nullptr,
             {click("wizardLoader/wizardRightButton")},
             // The sidebar opens the array's page, which lists the new spare.
             {wizard(""), page(array), {"diskRow5/diskName", "text", "Disk 5 (spare)"},
              {"diskRow5/diskStatus", "text", "--"}}},
            {"ManageArrayWizard-delete",
             {click("sidebarOverviewButton"), click("arrayRow0/arrayActionMenu"),
              click("menuDelete")},
             {wizard(manage), shown("wizardLoader/deleteQuestion")}},
            {nullptr, {click("wizardLoader/wizardRightButton")}, {wizard(""), page(empty)}},
            {"CreateArrayWizard-quick",
             {click("createArrayButton"), click("wizardLoader/quickButton"),
              click("wizardLoader/wizardRightButton")},
             {wizard(create), {"wizardLoader/summaryName", "text", "Array 01"}}},
            {nullptr,
             {click("wizardLoader/wizardRightButton")},
             {wizard(""),
              {"topPopupLoader", "source", ""},
              formatted("Label=\"NOLVA Array 01\"", "2"),
              page(overview),
              {"arrayRow0/arrayName", "text", "Array 01"}}},
            // 4. The two-bay: JBOD to RAID 1, the volume named; the button presses itself.
            {nullptr,
             chooseDevice("deviceMenuEntry[text=Desk Pair]"),
             {{"deviceMenuName", "text", "Desk Pair"}, page(overview)}},
            {"ModifyArrayWizard2tarn",
             {click("createArrayButton"),
              click("wizardLoader/modifyRAIDSelector/raidSelectorButton[text^=RAID 1]")},
             {wizard(modify), {"wizardLoader/wizardRightButton", "enabled", "true"}}},
            {nullptr,
             {click("wizardLoader/wizardRightButton")},
             {{"wizardLoader/volumeName1", "activeFocus", "true"}}},
            {nullptr,
             {key(Qt::Key_Backspace), type("Walk Mirror")},
             {{"wizardLoader/volumeName1", "text", "Walk Mirror"}}},
            {nullptr,
             {click("wizardLoader/wizardRightButton")},
             {shown("wizardLoader/modifyQuestion")}},
            {"ModifyRAIDRequest", {click("wizardLoader/wizardRightButton")}, {wizard(request)}},
            // The dialog closes itself once the device confirms; the new volume is formatted.
            {"PageOverview-modified",
             {},
             {wizard(""),
              {"topPopupLoader", "source", ""},
              formatted("Label=\"Walk Mirror\"", "1"),
              {"arrayRow0/arrayRaid", "text", "RAID 1"}}},
    };
}

struct Segment
{
    QString name;
    QByteArray property;
    QString value;
    bool prefix = false; // [property^=value]: the value starts with it.
};

std::vector<Segment> parsePath(const QString &path)
{
    std::vector<Segment> segments;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        Segment segment;
        const int open = part.indexOf(QLatin1Char('['));
        if (open < 0 || !part.endsWith(QLatin1Char(']'))) {
            segment.name = part;
        } else {
            segment.name = part.left(open);
            const QString filter = part.mid(open + 1, part.size() - open - 2);
            const int equals = filter.indexOf(QLatin1Char('='));
            segment.property = filter.left(equals).toUtf8();
            segment.value = filter.mid(equals + 1);
            if (segment.property.endsWith('^')) {
                segment.property.chop(1);
                segment.prefix = true;
            }
        }
        segments.push_back(segment);
    }
    return segments;
}

QQuickItem *findVisible(QQuickItem *from, const Segment &segment)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == segment.name) {
            const QString value = segment.property.isEmpty()
                    ? QString()
                    : child->property(segment.property.constData()).toString();
            if (segment.property.isEmpty() ||
                (segment.prefix ? value.startsWith(segment.value) : value == segment.value))
                return child;
        }
        if (QQuickItem *found = findVisible(child, segment))
            return found;
    }
    return nullptr;
}

QQuickItem *find(QQuickWindow *window, const QString &path)
{
    QQuickItem *item = window->contentItem();
    for (const Segment &segment : parsePath(path)) {
        item = findVisible(item, segment);
        if (!item)
            return nullptr;
    }
    return item;
}


int transcriptCount(const char *text)
{
    QFile file(QString::fromLocal8Bit(qgetenv("NOLVA_TEST_DISKPART_TRANSCRIPT")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(QString::fromUtf8(text));
}

// What the check sees now, for the failure message.
QString observed(QQuickWindow *window, const Check &check)
{
    if (qstrcmp(check.path, transcriptPath) == 0)
        return QStringLiteral("seen %1 time(s)").arg(transcriptCount(check.property));
    if (qstrcmp(check.path, hubPath) == 0)
        return Bridge::isAdapterWrapperReady() ? QStringLiteral("true") : QStringLiteral("false");
    QQuickItem *item = find(window, QString::fromUtf8(check.path));
    if (!item)
        return QStringLiteral("no visible item");
    const QVariant value = item->property(check.property);
    return value.isValid() ? QLatin1Char('"') + value.toString() + QLatin1Char('"')
                           : QStringLiteral("no such property");
}

bool holds(QQuickWindow *window, const Check &check)
{
    if (qstrcmp(check.path, transcriptPath) == 0)
        return transcriptCount(check.property) >= QByteArray(check.value).toInt();
    if (qstrcmp(check.path, hubPath) == 0)
        return Bridge::isAdapterWrapperReady() == (qstrcmp(check.value, "true") == 0);
    QQuickItem *item = find(window, QString::fromUtf8(check.path));
    if (!item)
        return qstrcmp(check.property, "visible") == 0 && qstrcmp(check.value, "false") == 0;
    const QVariant value = item->property(check.property);
    const QString expected = QString::fromUtf8(check.value);
    const QStringList range = expected.split(QStringLiteral(".."));
    if (range.size() == 2) {
        const double number = value.toDouble();
        return value.isValid() && number >= range[0].toDouble() && number <= range[1].toDouble();
    }
    return value.isValid() && value.toString() == expected;
}

// A bound, not a pause: on a loaded machine the GUI thread stalls for seconds at a time (the
// software renderer, the walk's own PNG encoding), and a formatting dialogue of ten exchanges
// with the disk tool then takes up to half a minute.
constexpr int lookupTimeoutMs = 60000;
constexpr int settleTimeoutMs = 2000;
constexpr int settleIntervalMs = 150;
constexpr int stableWaitMs = 50;

class Walker
{
public:
    Walker(QQuickWindow *window, const QString &folder)
        : window(window)
        , folder(folder)
    {}

    // Empty when the walk passed, else the reason.
    QString run(const std::vector<Step> &steps)
    {
        QElapsedTimer clock;
        clock.start();
        for (size_t index = 0; index < steps.size(); ++index) {
            const Step &step = steps[index];
            say(QStringLiteral("step %1 at %2 ms: %3")
                        .arg(index)
                        .arg(clock.elapsed())
                        .arg(step.view ? step.view : "-"));
            for (const Action &action : step.actions) {
                const QString failure = perform(action);
                if (!failure.isEmpty())
                    return QStringLiteral("step %1: %2").arg(index).arg(failure);
            }
            for (const Check &check : step.checks) {
                if (!QTest::qWaitFor([&] { return holds(window, check); }, lookupTimeoutMs))
                    return QStringLiteral("step %1: %2.%3 is %4, expected \"%5\"")
                            .arg(index)
                            .arg(check.path, check.property, observed(window, check), check.value);
            }
            if (step.view) {
                const QString failure = shoot(QString::fromUtf8(step.view), step.instant);
                if (!failure.isEmpty())
                    return QStringLiteral("step %1: %2").arg(index).arg(failure);
            }
        }
        return QString();
    }

private:
    QString perform(const Action &action)
    {
        switch (action.kind) {
        case Action::Click: {
            const QString path = QString::fromUtf8(action.target);
            QPoint point;
            if (!QTest::qWaitFor([&] { return stableCentre(path, &point); }, lookupTimeoutMs))
                return QStringLiteral("no visible item %1 to click").arg(path);
            if (!QRect(QPoint(0, 0), window->size()).contains(point))
                return QStringLiteral("%1 lies outside the window at %2,%3")
                        .arg(path)
                        .arg(point.x())
                        .arg(point.y());
            QTest::mouseMove(window, point);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
            break;
        }
        case Action::Type:
            for (const QChar c : QString::fromUtf8(action.text)) {
                const Qt::Key code =
                        c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, window, code, QString(c), Qt::NoModifier);
            }
            break;
        case Action::Key:
            QTest::keyClick(window, action.key);
            break;
        case Action::OpenDevices:
            openDevicesGate();
            break;
        case Action::FileDialog: {
            QFileDialog *dialog = nullptr;
            const auto shown = [&dialog] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    auto *candidate = qobject_cast<QFileDialog *>(widget);
                    if (candidate && candidate->isVisible())
                        dialog = candidate;
                }
                return dialog != nullptr;
            };
            if (!QTest::qWaitFor(shown, lookupTimeoutMs))
                return QStringLiteral("no file dialog opened");
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return QStringLiteral("the file dialog has no file name field");
            if (!QTest::qWaitForWindowActive(dialog, lookupTimeoutMs))
                return QStringLiteral("the file dialog never became active");
            QTest::keyClicks(name, firmwarePath());
            QTest::keyClick(name, Qt::Key_Return);
            if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, lookupTimeoutMs))
                return QStringLiteral("the file dialog stayed open");
            break;
        }
        }
        return QString();
    }

    // Layouts move items when the window is next polished: the item is clicked once its centre
    // stays in place over a few event-loop turns.
    bool stableCentre(const QString &path, QPoint *point)
    {
        const auto centre = [&](QPoint *at) {
            QQuickItem *item = find(window, path);
            if (item)
                *at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            return item != nullptr;
        };
        QPoint before;
        if (!centre(&before))
            return false;
        QTest::qWait(stableWaitMs);
        return centre(point) && *point == before;
    }

    // Waits until two frames in a row are the same (animations have ended), or until the
    // settling time has passed: a running task's progress may move on every frame.
    QImage settledFrame()
    {
        QImage frame = window->grabWindow();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < settleTimeoutMs) {
            QTest::qWait(settleIntervalMs);
            QImage next = window->grabWindow();
            if (next == frame)
                break;
            frame = next;
        }
        return frame;
    }

    QString shoot(const QString &view, bool instant)
    {
        const QImage frame = instant ? window->grabWindow() : settledFrame();
        if (frame.isNull())
            return QStringLiteral("the window gave no image for %1").arg(view);
        const QImage pixels = frame.convertToFormat(QImage::Format_ARGB32);
        const QDir dir(folder);
        if (!earlierLoaded) {
            // The PNGs of an earlier walk in the same folder count too; read once.
            for (const QString &name : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
                earlier.push_back(
                        {name, QImage(dir.filePath(name)).convertToFormat(QImage::Format_ARGB32)});
            earlierLoaded = true;
        }
        for (const auto &shot : earlier) {
            if (shot.second == pixels)
                return QStringLiteral("%1 looks the same as %2").arg(view, shot.first);
        }
        // Encoded on a worker: a PNG of the window takes the GUI thread for seconds on a loaded
        // machine, and the program's timers and the device's own timing (a button that presses
        // itself) do not wait for it.
        const QString file = dir.filePath(view + QStringLiteral(".png"));
        saves.push_back(std::async(std::launch::async, [frame, file] {
            return frame.save(file) ? QString() : QStringLiteral("cannot save %1").arg(file);
        }));
        earlier.push_back({QFileInfo(file).fileName(), pixels});
        return QString();
    }

public:
    // Waits for the PNGs still being written; the first failure, else empty.
    QString finishSaving()
    {
        QString failure;
        for (std::future<QString> &save : saves) {
            const QString result = save.get();
            if (failure.isEmpty())
                failure = result;
        }
        saves.clear();
        return failure;
    }

private:

    QQuickWindow *window;
    QString folder;
    bool earlierLoaded = false;
    std::vector<std::pair<QString, QImage>> earlier;
    std::vector<std::future<QString>> saves;
};

} // namespace

int main(int argc, char **argv)
{
    const QByteArray walkName = qgetenv("NOLVA_WALK");
    const QString folder = QString::fromLocal8Bit(qgetenv("NOLVA_WALK_SHOTS"));
    std::vector<Step> steps;
    if (walkName == "enclosures")
        steps = enclosureWalk();
    else if (walkName == "no-enclosure")
        steps = noEnclosureWalk();
    else if (walkName == "wizards")
        steps = wizardWalk();
    if (steps.empty() || folder.isEmpty() || !QDir().mkpath(folder)) {
        say(QStringLiteral("walk failed: set NOLVA_WALK (enclosures, no-enclosure, wizards) and "
                           "NOLVA_WALK_SHOTS (a folder)"));
        return 2;
    }

    Bridge::setBackendFactories(heldFactories());
    RefusingPrompter prompter;
    return runProgram(argc, argv, prompter,
                       [&steps, folder, walkName](QtSingleApplication &app, QObject *root) {
                           auto *window = qobject_cast<QQuickWindow *>(root);
                           QTimer::singleShot(0, &app, [&app, window, &steps, folder, walkName] {
                               if (!window) {
                                   say(QStringLiteral("walk failed: the root is no window"));
                                   app.exit(3);
                                   return;
                               }
                               if (!QTest::qWaitForWindowExposed(window, lookupTimeoutMs)) {
                                   say(QStringLiteral("walk failed: the window was never shown"));
                                   app.exit(3);
                                   return;
                               }
                               say(QStringLiteral("window %1").arg(window->winId()));
                               if (walkName == "wizards" && !writeFirmwareImage()) {
                                   say(QStringLiteral("walk failed: cannot write the firmware "
                                                      "image (NOLVA_WALK_FIRMWARE)"));
                                   app.exit(3);
                                   return;
                               }
                               Walker walker(window, folder);
                               QString failure = walker.run(steps);
                               const QString saved = walker.finishSaving();
                               if (failure.isEmpty())
                                   failure = saved;
                               openDevicesGate();
                               if (!failure.isEmpty()) {
                                   window->grabWindow().save(QDir(folder).filePath(
                                           QStringLiteral("walk-failure-%1.png")
                                                   .arg(QString::fromLocal8Bit(walkName))));
                                   say(QStringLiteral("walk failed: ") + failure);
                                   app.exit(3);
                                   return;
                               }
                               say(QStringLiteral("walk done"));
                           });
                       });
}
