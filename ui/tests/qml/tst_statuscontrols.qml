import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Styles"
import "qrc:/qml/Utils/StatusRules.js" as StatusRules
import "harness"

HarnessRoot {
    id: root

    // Records the pages the controls ask the sidebar for.
    QtObject {
        id: sidebarStub
        property var opened: []
        function openPageNotification(force) { opened.push("notifications"); }
        function openPageApplicationSettings(force) { opened.push("applicationSettings"); }
    }

    // Stands in for the background-task list: its rows, counts and control calls.
    Component {
        id: taskListComponent
        ListModel {
            property int readyStatusCount: 0
            property int runningStatusCount: 0
            property int pausedStatusCount: 0
            property int autoPausedStatusCount: 0
            property int abortedStatusCount: 0
            property int failedStatusCount: 0
            property var controlCalls: []
            function pause(row) { controlCalls.push("pause " + row); return true; }
            function restart(row) { controlCalls.push("restart " + row); return true; }
            function resume(row) { controlCalls.push("resume " + row); return true; }
            function abort(row) { controlCalls.push("abort " + row); return true; }
            function remove(row) { controlCalls.push("remove " + row); return true; }
        }
    }

    Component {
        id: statusBarComponent
        StatusBar { y: 760; width: 1024; height: 40 }
    }
    Component {
        id: feedbackComponent
        FeedbackNotification { x: 300; y: 100; barWidth: 400; maxShown: 3 }
    }
    Component {
        id: bellComponent
        BellNotificationsPopup { x: 900; y: 20 }
    }
    Component {
        id: taskItemComponent
        TaskViewItem { x: 20; y: 20; width: 500 }
    }
    Component {
        id: progressComponent
        ProgressBar { x: 0; y: 700; width: 1024; height: 40 }
    }
    Component {
        id: updateItemComponent
        UpdateInfoItem { x: 20; y: 20; width: 300 }
    }

    TestCase {
        id: testCase
        name: "StatusControls"
        when: windowShown

        property int eventIndex: 1000

        function initTestCase() {
            App.init();
        }

        function init() {
            TestBackend.reset();
            TestBackend.setAdapters([TestBackend.adapterXml("SN-A", 0, EnumTypes.SubDevice_Nolva_8tarn)]);
            verify(AdapterListModel.fetchAll());
            tryVerify(function () { return AdapterListModel.currentItem !== null; });
            // The plug-in events of the adapter change arrive with this poll, before the test.
            NotificationReceiver.fetchAllEvents();
            wait(20);
            root.resetHarness();
            root.sidebar = sidebarStub;
            sidebarStub.opened = [];
        }

        function cleanup() {
            root.sidebar = null;
        }

        // An Event element of the current adapter; each call gets a fresh index.
        function eventXml(evtClass, code, severity, serial) {
            eventIndex += 1;
            return "<Event><AdapterID>0</AdapterID><Serial>" + (serial === undefined ? "SN-A" : serial)
                    + "</Serial><Code>" + code + "</Code><DeviceID>0</DeviceID><Class>" + evtClass
                    + "</Class><Severity>" + severity + "</Severity><Index>" + eventIndex
                    + "</Index><TimeStamp>" + (1700000000 + eventIndex) + "</TimeStamp></Event>";
        }

        // Answers one poll with these Event elements; the list has them once this returns.
        function deliver(elements) {
            var before = EventListModel.count;
            TestBackend.setEvents("<Events>" + elements.join("") + "</Events>");
            verify(NotificationReceiver.fetchAllEvents());
            TestBackend.setEvents("");
            return before;
        }

        function oemEvent(code) {
            return eventXml(EnumTypes.EvtClass_OEM, code, EnumTypes.EvtSeverity_Warning);
        }

        // --- Window-free rules ------------------------------------------------------------

        function test_hardwareFlags_data() {
            return [
                { tag: "nothing", codes: [], state: "ok" },
                { tag: "temperature warning", codes: [1], state: "warning" },
                { tag: "critical", codes: [2], state: "serious" },
                { tag: "fan absent", codes: [5], state: "warning" },
                { tag: "psu alert then optimal", codes: [6, 7], state: "ok" },
                { tag: "warn, fan failure, temperature optimal", codes: [1, 4, 0], state: "warning" },
                { tag: "critical then temperature optimal", codes: [2, 0], state: "ok" },
                { tag: "fan failure then fan optimal", codes: [4, 3], state: "ok" },
                { tag: "critical and fan, fan optimal", codes: [2, 4, 3], state: "serious" },
                { tag: "other OEM codes change nothing", codes: [1, 8, 14], state: "warning" }
            ];
        }

        function test_hardwareFlags(data) {
            var flags = StatusRules.emptyFlags();
            for (var i = 0; i < data.codes.length; ++i)
                flags = StatusRules.applyOemCode(flags, data.codes[i]);
            compare(StatusRules.hardwareState(flags), data.state);
        }

        function test_jobSummary_data() {
            return [
                { tag: "running and auto-paused",
                  counts: { runningStatusCount: 2, autoPausedStatusCount: 1 },
                  text: "2 job(s) running, 1 job(s) paused" },
                { tag: "every kind, in order",
                  counts: { failedStatusCount: 5, abortedStatusCount: 4, pausedStatusCount: 1,
                            autoPausedStatusCount: 2, runningStatusCount: 2, readyStatusCount: 1 },
                  text: "1 job(s) ready, 2 job(s) running, 3 job(s) paused, 4 job(s) aborted, 5 job(s) failed" },
                { tag: "none", counts: {}, text: "" }
            ];
        }

        function test_jobSummary(data) {
            var progress = createTemporaryObject(progressComponent, root);
            compare(StatusRules.jobSummary(data.counts, progress.jobText), data.text);
        }

        function test_taskActions_data() {
            return [
                { tag: "running", task: { running: true, paused: false }, state: "running", left: "pause", right: "abort" },
                { tag: "paused", task: { paused: true }, state: "paused", left: "resume", right: "abort" },
                { tag: "aborted", task: { aborted: true }, state: "aborted", left: "restart", right: "remove" },
                { tag: "failed", task: { failed: true }, state: "failed", left: "restart", right: "remove" },
                { tag: "auto-paused", task: { autoPaused: true }, state: "autoPaused", left: "", right: "remove" },
                { tag: "ready", task: { ready: true }, state: "done", left: "", right: "remove" }
            ];
        }

        function test_taskActions(data) {
            compare(StatusRules.taskState(data.task), data.state);
            compare(StatusRules.leftAction(data.state), data.left);
            compare(StatusRules.rightAction(data.state), data.right);
        }

        function test_updateItemState_data() {
            return [
                { tag: "checking wins", args: [true, true, true], state: "checking" },
                { tag: "error over flag", args: [false, true, true], state: "serverIsUnreachable" },
                { tag: "up to date", args: [false, false, true], state: "upToDate" },
                { tag: "available", args: [false, false, false], state: "updateAvailable" }
            ];
        }

        function test_updateItemState(data) {
            compare(StatusRules.updateItemState(data.args[0], data.args[1], data.args[2]), data.state);
        }

        function test_smallRules() {
            compare(StatusRules.badgeText(1), "1");
            compare(StatusRules.badgeText(99), "99");
            compare(StatusRules.badgeText(100), "99+");
        }

        // --- StatusIcon ---------------------------------------------------------------------

        function test_statusIcon_data() {
            return [
                { tag: "undefined", severity: EnumTypes.EvtSeverity_Undefined, white: false, icon: "" },
                { tag: "unknown", severity: EnumTypes.EvtSeverity_Unknown, white: false, icon: AppStyle.infoIcon },
                { tag: "info white", severity: EnumTypes.EvtSeverity_Info, white: true, icon: AppStyle.infoWhiteIcon },
                { tag: "warning", severity: EnumTypes.EvtSeverity_Warning, white: false, icon: AppStyle.notifWarningIcon },
                { tag: "warning white", severity: EnumTypes.EvtSeverity_Warning, white: true, icon: AppStyle.notifWarningWhiteIcon },
                { tag: "minor", severity: EnumTypes.EvtSeverity_Minor, white: false, icon: AppStyle.notifErrorIcon },
                { tag: "fatal white", severity: EnumTypes.EvtSeverity_Fatal, white: true, icon: AppStyle.notifErrorWhiteIcon }
            ];
        }

        function test_statusIcon(data) {
            var icon = createTemporaryQmlObject("import QtQuick 2.9; import 'qrc:/qml/Controls'; StatusIcon {}", root);
            icon.severityType = data.severity;
            icon.useWhiteSchema = data.white;
            compare(icon.source.toString(), data.icon.toString());
            compare(findChild(icon, "statusIconImage").visible, data.icon.toString() !== "");
            compare(icon.width, 18);
        }

        // --- StatusBar ----------------------------------------------------------------------

        function test_statusBarFollowsOemEventsAcrossAdapters() {
            var bar = createTemporaryObject(statusBarComponent, root);
            compare(bar.state, "ok");
            compare(findChild(bar, "hardwareText").text, "Hardware: OK");

            deliver([oemEvent(1), oemEvent(4)]);
            tryCompare(bar, "state", "warning");
            compare(findChild(bar, "hardwareLight").color, AppStyle.yellowRegular);
            deliver([oemEvent(0)]);
            tryCompare(bar, "adapterTemperatureWarning", false);
            compare(bar.state, "warning");
            compare(bar.adapterFanError, true);

            // Another adapter: the flags stay.
            TestBackend.setAdapters([TestBackend.adapterXml("SN-B", 0, EnumTypes.SubDevice_Nolva_8tarn)]);
            verify(AdapterListModel.fetchAll());
            tryVerify(function () { return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === "SN-B"; });
            compare(bar.state, "warning");
            compare(bar.adapterFanError, true);

            deliver([eventXml(EnumTypes.EvtClass_OEM, 2, EnumTypes.EvtSeverity_Critical, "SN-B")]);
            tryCompare(bar, "state", "serious");
            compare(findChild(bar, "hardwareText").text, "Hardware: Serious");
            compare(findChild(bar, "hardwareLight").color, AppStyle.redRegular);
        }

        function test_statusBarConnectionText() {
            var bar = createTemporaryObject(statusBarComponent, root);
            var link = findChild(bar, "statusBarLinkType");
            compare(link.text, AdapterListModel.currentItem.adapterLinkType === EnumTypes.AdapterLink_Undefined
                    ? "" : AdapterListModel.currentItem.adapterLinkTypeDescription);
            verify(findChild(bar, "hardwareText").visible);

            TestBackend.setAdapters([]);
            verify(AdapterListModel.fetchAll());
            tryCompare(AdapterListModel, "currentItem", null);
            compare(link.text, "No connection");
            verify(!findChild(bar, "hardwareText").visible);
        }

        // --- BellNotificationsPopup ----------------------------------------------------------

        function test_bellCountsInsertedRowsAndResets() {
            var bell = createTemporaryObject(bellComponent, root);
            var badge = findChild(bell, "bellBadge");
            verify(bell.active);
            verify(!badge.visible);

            var events = [];
            for (var i = 0; i < 120; ++i)
                events.push(eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info));
            deliver(events);
            tryCompare(bell, "newEventsCount", 120);
            verify(badge.visible);
            compare(bell.badgeText, "99+");
            // The proxy shows the ten newest; the count is the event list's insertions.
            compare(bell.eventProxy.rowCount(), 10);

            mouseClick(findChild(bell, "bellButton"));
            compare(bell.newEventsCount, 0);
            verify(!badge.visible);
            tryCompare(bell.dropDown, "showing", true);
            Frames.waitFor(bell.dropDown);
            compare(findChild(bell.dropDown, "bellEventList").count, 10);
            verify(!findChild(bell.dropDown, "bellDelimiter").visible);

            deliver([eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info),
                     eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info)]);
            tryCompare(bell, "newEventsCount", 2);
            compare(bell.badgeText, "2");

            root.messenger.noMoreNewEvents();
            compare(bell.newEventsCount, 0);

            deliver([eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info)]);
            tryCompare(bell, "newEventsCount", 1);
            TestBackend.setAdapters([TestBackend.adapterXml("SN-B", 0, EnumTypes.SubDevice_Nolva_8tarn)]);
            verify(AdapterListModel.fetchAll());
            tryCompare(bell, "newEventsCount", 0);
        }

        function test_bellViewAllOpensNotifications() {
            var bell = createTemporaryObject(bellComponent, root);
            bell.toggleDropDown();
            tryCompare(bell.dropDown, "showing", true);
            tryCompare(bell.dropDown.internalView, "opacity", 1);
            mouseClick(findChild(bell.dropDown, "bellViewAll"));
            compare(sidebarStub.opened, ["notifications"]);
            verify(!bell.dropDown.showing);
        }

        function test_bellDisabledWithoutAdapter() {
            TestBackend.setAdapters([]);
            verify(AdapterListModel.fetchAll());
            tryCompare(AdapterListModel, "currentItem", null);
            var bell = createTemporaryObject(bellComponent, root);
            verify(!bell.active);
            mouseClick(findChild(bell, "bellButton"));
            verify(!bell.dropDown.showing);
            root.newEventsCounter.count = 3;
            verify(!findChild(bell, "bellBadge").visible);
            compare(bell.eventProxy.adapterSN, "");
        }

        // --- FeedbackNotification ------------------------------------------------------------

        function bars(feedback) {
            var repeater = findChild(feedback, "feedbackBars");
            var items = [];
            for (var i = 0; i < repeater.count; ++i)
                items.push(repeater.itemAt(i));
            return items;
        }

        function test_feedbackIgnoresStartUpExceptPlugEvents() {
            var feedback = createTemporaryObject(feedbackComponent, root,
                                                 { ignoreTime: 5000, iventLifeTime: 60000 });
            verify(!feedback.showNotification);
            deliver([eventXml(EnumTypes.EvtClass_HD, 0, EnumTypes.EvtSeverity_Warning),
                      eventXml(EnumTypes.EvtClass_INTERNAL_BRIDGE, 0, EnumTypes.EvtSeverity_Info),
                      eventXml(EnumTypes.EvtClass_INTERNAL_FORCE_UPDATE, 0, EnumTypes.EvtSeverity_Info)]);
            tryCompare(feedback.entries, "count", 1);
            wait(50);
            compare(feedback.entries.count, 1);
            compare(feedback.entries.get(0).severityType, EnumTypes.EvtSeverity_Info);
        }

        function test_feedbackBarsRemoveTheirOwnEntries() {
            var feedback = createTemporaryObject(feedbackComponent, root,
                                                 { ignoreTime: 0, iventLifeTime: 60000 });
            tryCompare(feedback, "showNotification", true);
            deliver([eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info),
                     eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Warning),
                     eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Critical)]);
            tryCompare(feedback.entries, "count", 3);
            tryVerify(function () { return bars(feedback)[2].y === 2 * (46 + feedback.spacing); });
            var shown = bars(feedback);
            compare(shown[0].color, AppStyle.blueRegular);
            compare(shown[1].color, AppStyle.yellowRegular);
            compare(shown[2].color, AppStyle.redRegular);
            var lastId = shown[2].entryId;

            // Closing the middle bar takes only its own entry.
            var middleId = shown[1].entryId;
            mouseClick(shown[1].closeArea, shown[1].closeArea.width / 2, shown[1].closeArea.height / 2);
            compare(feedback.entries.count, 2);
            compare(feedback.entries.get(0).severityType, EnumTypes.EvtSeverity_Info);
            compare(feedback.entries.get(1).entryId, lastId);
            verify(middleId !== lastId);

            // A click on a bar opens the notifications page.
            mouseClick(bars(feedback)[0], 40, 23);
            compare(sidebarStub.opened, ["notifications"]);

            // Each bar goes after its own life time, whatever went before it.
            feedback.iventLifeTime = 100;
            deliver([eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info)]);
            tryCompare(feedback.entries, "count", 3);
            tryCompare(feedback.entries, "count", 2);
            compare(feedback.entries.get(1).entryId, lastId);
        }

        // The strip shows at most maxShown bars: the most severe entries, the newest first among
        // equals; the others wait for their turn within their own life time.
        function test_feedbackShowsTheMostSevereFirst() {
            var feedback = createTemporaryObject(feedbackComponent, root,
                                                 { ignoreTime: 0, iventLifeTime: 60000, maxShown: 1 });
            tryCompare(feedback, "showNotification", true);
            deliver([eventXml(EnumTypes.EvtClass_HD, 0, EnumTypes.EvtSeverity_Critical),
                     eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info),
                     eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Warning),
                     eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info)]);
            tryCompare(feedback.entries, "count", 4);
            var shownOnes = function () { return bars(feedback).filter(function (bar) { return bar.visible; }); };
            var expectations = [AppStyle.redRegular, AppStyle.yellowRegular, AppStyle.blueRegular,
                                AppStyle.blueRegular];
            var lastId = -1;
            for (var i = 0; i < expectations.length; ++i) {
                var shown = shownOnes();
                compare(shown.length, 1, "one bar after " + i + " closed");
                compare(shown[0].color, expectations[i]);
                compare(shown[0].y, 0);
                if (i === 2)
                    verify(shown[0].entryId > lastId, "the newer of two equals first");
                lastId = shown[0].entryId;
                mouseClick(shown[0].closeArea, shown[0].closeArea.width / 2, shown[0].closeArea.height / 2);
            }
            compare(feedback.entries.count, 0);
        }

        // A bar takes only clicks inside its own rectangle: beside its close icon and just below it
        // the click goes to what lies beneath.
        function test_feedbackTakesNoClickOutsideItsBar() {
            var feedback = createTemporaryObject(feedbackComponent, root,
                                                 { ignoreTime: 0, iventLifeTime: 60000 });
            tryCompare(feedback, "showNotification", true);
            deliver([eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info)]);
            tryCompare(feedback.entries, "count", 1);
            var bar = bars(feedback)[0];
            Frames.waitFor(bar);
            var box = bar.mapToItem(root, 0, 0, bar.width, bar.height);
            var closeBox = bar.closeArea.mapToItem(root, 0, 0, bar.closeArea.width, bar.closeArea.height);
            verify(closeBox.x >= box.x && closeBox.y >= box.y && closeBox.x + closeBox.width <= box.x + box.width
                   && closeBox.y + closeBox.height <= box.y + box.height,
                   "the close icon's click area lies inside its bar");
            var outside = [Qt.point(box.x + box.width + 8, box.y + box.height / 2),
                           Qt.point(box.x + box.width - 16, box.y + box.height + 6),
                           Qt.point(box.x + box.width - 16, box.y - 6)];
            for (var i = 0; i < outside.length; ++i)
                mouseClick(root, outside[i].x, outside[i].y);
            compare(feedback.entries.count, 1, "no click beside the bar closed it");
            compare(sidebarStub.opened, [], "no click beside the bar opened the notifications");
            // Inside, the close area still reaches well beyond the 22-pixel icon.
            mouseClick(root, box.x + box.width - 40, box.y + 4);
            compare(feedback.entries.count, 0);
        }

        function test_feedbackSwitchOffTemporary() {
            var feedback = createTemporaryObject(feedbackComponent, root,
                                                 { ignoreTime: 0, iventLifeTime: 60000 });
            tryCompare(feedback, "showNotification", true);
            feedback.ignoreTime = 200;
            feedback.switchOffTemporary();
            verify(!feedback.showNotification);
            deliver([eventXml(EnumTypes.EvtClass_VD, 0, EnumTypes.EvtSeverity_Info)]);
            wait(50);
            compare(feedback.entries.count, 0);
            tryCompare(feedback, "showNotification", true);
        }

        // --- TaskViewItem, ProgressBar, TaskView ---------------------------------------------

        function test_taskItemButtons_data() {
            return [
                { tag: "done", state: "done", left: false, right: true, rightIcon: AppStyle.jobDoneIcon },
                { tag: "running, no control", state: "running", control: false, abort: true, left: false, right: true, rightIcon: AppStyle.jobCancelIcon },
                { tag: "running", state: "running", control: true, abort: false, left: true, leftIcon: AppStyle.jobPauseIcon, right: false },
                { tag: "paused", state: "paused", control: true, abort: true, left: true, leftIcon: AppStyle.jobPlayIcon, right: true },
                { tag: "aborted", state: "aborted", control: true, abort: false, left: false, right: true },
                { tag: "failed, retry", state: "failed", control: true, retry: true, abort: true, left: true, leftIcon: AppStyle.jobRetryIcon, right: true },
                { tag: "failed, no retry", state: "failed", control: true, retry: false, abort: false, left: false, right: false },
                { tag: "auto-paused", state: "autoPaused", control: true, abort: true, left: false, right: true }
            ];
        }

        function test_taskItemButtons(data) {
            var item = createTemporaryObject(taskItemComponent, root, {
                taskTitle: "Rebuild [A]", supportBGAControl: !!data.control, supportRetry: !!data.retry,
                supportAbort: !!data.abort, state: data.state });
            compare(item.leftButton.visible, data.left);
            compare(item.rightButton.visible, data.right);
            if (data.leftIcon)
                compare(item.leftButton.icon, data.leftIcon);
            if (data.rightIcon)
                compare(item.rightButton.icon, data.rightIcon);
        }

        function test_taskItemTitleIsEscaped() {
            var item = createTemporaryObject(taskItemComponent, root,
                                             { taskTitle: "Check [<i>x</i>&amp;]", state: "failed",
                                               percentage: 40, supportBGAPercentage: true });
            compare(item.titleItem.text,
                    "<font color='#ff0000'>Failed</font> Check [&lt;i&gt;x&lt;/i&gt;&amp;amp;]");
            compare(findChild(item, "taskPercentage").text, "40%");
            item.state = "running";
            compare(item.titleItem.text, "Check [&lt;i&gt;x&lt;/i&gt;&amp;amp;]");
            item.supportBGAPercentage = false;
            verify(!findChild(item, "taskPercentage").visible);
        }

        function taskRow(fields) {
            var row = { description: "Task", percentage: 10, supportBGAControl: true,
                        supportRetry: true, supportAbort: true, supportBGAPercentage: true,
                        running: false, paused: false, aborted: false, failed: false,
                        autoPaused: false, ready: false };
            for (var key in fields)
                row[key] = fields[key];
            return row;
        }

        function test_taskViewControls() {
            var tasks = createTemporaryObject(taskListComponent, root);
            tasks.append(taskRow({ description: "Rebuild [A]", running: true }));
            tasks.append(taskRow({ description: "Check [B]", failed: true }));
            tasks.append(taskRow({ description: "Patrol [HDD 2]", ready: true }));
            tasks.runningStatusCount = 1;
            tasks.failedStatusCount = 1;
            tasks.readyStatusCount = 1;

            var progress = createTemporaryObject(progressComponent, root, { taskModel: tasks });
            compare(findChild(progress, "jobSummaryText").text,
                    "1 job(s) ready, 1 job(s) running, 1 job(s) failed");
            verify(progress.visible);
            var view = progress.taskView;
            view.slideDuration = 0;
            mouseClick(findChild(progress, "jobShowMore"));
            tryVerify(function () { return findChild(root.popupLoader.item, "taskViewPanel") !== null; });
            var panel = findChild(root.popupLoader.item, "taskViewPanel");
            compare(findChild(panel, "taskViewHeader").text, findChild(progress, "jobSummaryText").text);
            var repeater = findChild(panel, "taskViewRepeater");
            compare(repeater.count, 3);
            Frames.waitFor(panel);
            // The panel sits at the slot's bottom, centred.
            tryVerify(function () { return panel.y === root.popupLoader.height - panel.height; });
            compare(panel.x, (root.width - panel.width) / 2);

            TestBackend.clearCallLog();
            mouseClick(findChild(repeater.itemAt(0), "taskLeftButton"));
            mouseClick(findChild(repeater.itemAt(1), "taskLeftButton"));
            mouseClick(findChild(repeater.itemAt(0), "taskRightButton"));
            mouseClick(findChild(repeater.itemAt(2), "taskRightButton"));
            compare(tasks.controlCalls, ["pause 0", "restart 1", "abort 0", "remove 2"]);
            // Each pause, restart and abort asks for events, then (none came) the lists again.
            var log = TestBackend.callLog();
            compare(log.filter(function (e) { return e.indexOf("getEvent") >= 0; }).length, 3);
            verify(log.filter(function (e) { return e.indexOf("PackageVD") >= 0; }).length >= 3);

            // An emptied list closes the view.
            tasks.clear();
            tryCompare(root.popupLoader, "status", Loader.Null);
        }

        function test_taskViewShowLessAndFocusLoss() {
            var tasks = createTemporaryObject(taskListComponent, root);
            tasks.append(taskRow({ description: "Rebuild [A]", paused: true }));
            tasks.pausedStatusCount = 1;
            var progress = createTemporaryObject(progressComponent, root, { taskModel: tasks });
            var view = progress.taskView;
            view.slideDuration = 50;
            progress.showMore();
            tryVerify(function () { return findChild(root.popupLoader.item, "taskViewShowLess") !== null; });
            var panel = findChild(root.popupLoader.item, "taskViewPanel");
            tryVerify(function () { return panel.y === root.popupLoader.height - panel.height; });
            mouseClick(findChild(panel, "taskViewShowLess"));
            verify(!view.panelShown);
            tryCompare(root.popupLoader, "status", Loader.Null);

            progress.showMore();
            tryVerify(function () { return root.popupLoader.item !== null; });
            mouseClick(root.popupLoader.item, 5, 5);
            tryCompare(root.popupLoader, "status", Loader.Null);
        }

        // --- UpdateInfoItem ----------------------------------------------------------------

        function test_updateItemStates_data() {
            return [
                { tag: "unknown", state: "unknown", text: "Unknown", link: false },
                { tag: "checking", state: "checking", text: "checking", link: false },
                { tag: "upToDate", state: "upToDate", text: "Up to date", link: false },
                { tag: "updateAvailable", state: "updateAvailable", text: "Update available", link: true },
                { tag: "unreachable", state: "serverIsUnreachable", text: "Cannot reach the update server", link: false }
            ];
        }

        function test_updateItemStates(data) {
            var item = createTemporaryObject(updateItemComponent, root,
                                             { description: "RAID FIRMWARE", actualVersion: "2.1",
                                               downloadLinkDescription: "Download and update" });
            item.state = data.state;
            compare(item.statusText, data.text);
            compare(item.link.visible, data.link);
            compare(findChild(item, "updateItemLoading").visible, data.state === "checking");
            compare(findChild(item, "updateItemVersion").text, "(v 2.1)");
            if (data.link) {
                var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'linkClicked' }", root);
                spy.target = item;
                mouseClick(item.link);
                compare(spy.count, 1);
                item.downloadLinkDescription = "";
                verify(!item.link.visible);
            }
        }
    }
}
