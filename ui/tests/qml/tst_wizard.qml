import QtQuick 2.15
import QtTest 1.2
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "harness"
import "harness/UiLog.js" as UiLog

HarnessRoot {
    id: root

    Component {
        id: emptyWizard
        Wizard {}
    }

    Component {
        id: pagedWizard
        Wizard {
            initPage: firstPage
        }
    }

    Component {
        id: firstPage
        WizardPage {
            bodyWidth: 300
            bodyHeight: 100
            onActivePage: wizard.title = "One"
        }
    }

    Component {
        id: secondPage
        WizardPage {
            bodyWidth: 700
            bodyHeight: 5000
            onActivePage: wizard.title = "Two"
        }
    }

    Component {
        id: sweepingWizard
        Wizard {
            infinityProgress: true
            initPage: firstPage
        }
    }

    Component {
        id: tallButtonsWizard
        Wizard {
            initPage: ButtonsWizardPage {
                bodyHeight: 2000
                leftButton.caption: "Cancel"
                rightButton.caption: "OK"
            }
        }
    }

    Component {
        id: checkBoxWizard
        Wizard {
            initPage: CheckBoxWizardPage {
                bodyHeight: 50
                leftButton.text: "Do not show again"
                rightButton.caption: "OK"
            }
        }
    }

    TestCase {
        id: testCase
        name: "Wizard"
        when: windowShown

        readonly property url slotWizardUrl: Qt.resolvedUrl("harness/SlotWizard.qml")

        function init() {
            root.resetHarness();
        }

        function cleanup() {
            root.resetHarness();
        }

        function closeButton(wizard) {
            return findChild(wizard, "wizardCloseButton");
        }

        // The missing page is reported in the program's log, as the interface's own line.
        function test_withoutInitPageStaysEmpty() {
            TestLog.clear();
            var wizard = createTemporaryObject(emptyWizard, root);
            verify(wizard);
            compare(wizard.stackView.depth, 0);
            compare(wizard.currentPage, null);
            UiLog.expect(testCase, TestLog, "warning", "!!! init page wasn't defined");
            compare(TestLog.lines("warning").filter(function (line) {
                return line.indexOf("init page") >= 0;
            }), ["[UI] !!! init page wasn't defined"]);
        }

        // The sweeping segment runs over the whole underline, whose width is known only once the
        // first page has sized the frame: it is seen left of the line's middle, then right of it.
        // Without the flag the bar shows the progress again.
        function test_infinitySweepCrossesTheMiddle() {
            var wizard = createTemporaryObject(sweepingWizard, root);
            var bar = findChild(wizard, "wizardProgressBar");
            var line = bar.parent;
            tryVerify(function () { return line.width > 0; });
            compare(bar.width, 100);
            var middle = line.width / 2;
            var seen = [];
            var sample = function (holds) {
                for (var i = 0; i < 160; ++i) {
                    seen.push(Math.round(bar.x));
                    if (holds())
                        return true;
                    wait(50);
                }
                return false;
            };
            verify(sample(function () { return bar.x + bar.width < middle; }),
                   "left of the middle; x seen: " + seen.join(" "));
            verify(sample(function () { return bar.x > middle; }),
                   "right of the middle (" + middle + "); x seen: " + seen.join(" "));

            wizard.progress = 0.5;
            wizard.infinityProgress = false;
            compare(bar.x, 0);
            compare(bar.width, line.width / 2);
        }

        function test_pagesSizeTheFrameAndSetTheTitle() {
            var wizard = createTemporaryObject(pagedWizard, root);
            compare(wizard.stackView.depth, 1);
            tryCompare(wizard, "title", "One");
            // max(300, 500) + 50 wide; 100 + 20 high, plus the 70-pixel header.
            compare(wizard.currentPage.implicitWidth, 550);
            compare(wizard.currentPage.implicitHeight, 120);
            compare(wizard.defaultHeaderHeight, 70);
            compare(wizard.currentPage.wizard, wizard);

            wizard.push(secondPage);
            compare(wizard.stackView.depth, 2);
            tryCompare(wizard, "title", "Two");
            // Taller than the window: capped at 800 - 20 - 70, plus the margins.
            compare(wizard.currentPage.implicitWidth, 750);
            compare(wizard.currentPage.implicitHeight, 730);

            wizard.pop();
            compare(wizard.stackView.depth, 1);
            tryCompare(wizard, "title", "One");
        }

        function test_tallButtonsPageScrollsBetweenHeaderAndFooter() {
            var wizard = createTemporaryObject(tallButtonsWizard, root);
            var page = wizard.currentPage;
            compare(page.implicitHeight, 800 - 135 - 70 + 135);
            verify(page.flickable.interactive);
            compare(page.flickable.contentHeight, 2000 + 2 * page.focusFrameRoom);
            var footerBottom = page.footer.mapToItem(root, 0, page.footer.height).y;
            verify(footerBottom <= root.height, "footer ends at " + footerBottom);
            verify(page.flickable.mapToItem(root, 0, 0).y >= wizard.defaultHeaderHeight);

            var spy = createTemporaryObject(signalSpyComponent, root,
                                            { "target": page, "signalName": "rightButtonClicked" });
            mouseClick(findChild(page, "wizardRightButton"));
            compare(spy.count, 1);
        }

        function test_checkBoxPageReportsBothDirections() {
            var wizard = createTemporaryObject(checkBoxWizard, root);
            var page = wizard.currentPage;
            var enabledSpy = createTemporaryObject(signalSpyComponent, root,
                                                   { "target": page, "signalName": "checkBoxClickEnabled" });
            var disabledSpy = createTemporaryObject(signalSpyComponent, root,
                                                    { "target": page, "signalName": "checkBoxClickDisabled" });
            var box = findChild(page, "wizardCheckBox");
            mouseClick(box, 5, box.height / 2);
            compare(enabledSpy.count, 1);
            compare(disabledSpy.count, 0);
            mouseClick(box, 5, box.height / 2);
            compare(disabledSpy.count, 1);
        }

        // A wizard in each slot: closing one empties its own slot only, and the custom flag keeps
        // every slot as it is while the signals still come.
        function fillSlots(slotUnderTest, custom) {
            var props = function (tag) {
                return { "tag": tag, "useCustomCloseEventHandler": custom };
            };
            root.showWizard(slotWizardUrl, slotUnderTest === "wizard" ? props("wizard") : { "tag": "wizard" });
            if (slotUnderTest !== "wizard")
                root.popupLoader.showPopup(slotWizardUrl, slotUnderTest === "popup" ? props("popup") : { "tag": "popup" });
            if (slotUnderTest === "top")
                root.showTopLevelPopup(slotWizardUrl, props("top"));
            // A second popup waits in the queue.
            if (slotUnderTest !== "wizard")
                root.popupLoader.showPopup(slotWizardUrl, { "tag": "queued" });
        }

        function tagOf(slot) {
            return slot.item ? slot.item.tag : "";
        }

        function slotOf(name) {
            return { "wizard": root.wizardLoader, "popup": root.popupLoader,
                     "top": root.topPopupLoader }[name];
        }

        function test_closingEmptiesOnlyItsSlot_data() {
            return [
                { "tag": "wizard slot, backdrop", "slot": "wizard", "how": "backdrop" },
                { "tag": "wizard slot, close button", "slot": "wizard", "how": "close" },
                { "tag": "popup slot, backdrop", "slot": "popup", "how": "backdrop" },
                { "tag": "popup slot, close button", "slot": "popup", "how": "close" },
                { "tag": "top slot, backdrop", "slot": "top", "how": "backdrop" },
                { "tag": "top slot, close button", "slot": "top", "how": "close" }
            ];
        }

        function test_closingEmptiesOnlyItsSlot(data) {
            fillSlots(data.slot, false);
            var wizard = slotOf(data.slot).item;
            compare(wizard.tag, data.slot);
            if (data.how === "backdrop")
                mouseClick(wizard, 5, 5);
            else
                mouseClick(closeButton(wizard));

            compare(tagOf(root.wizardLoader), data.slot === "wizard" ? "" : "wizard");
            if (data.slot === "popup")
                compare(tagOf(root.popupLoader), "queued");
            else if (data.slot === "top")
                compare(tagOf(root.popupLoader), "popup");
            compare(tagOf(root.topPopupLoader), "");
        }

        function test_customFlagKeepsEverySlot_data() {
            return test_closingEmptiesOnlyItsSlot_data();
        }

        function test_customFlagKeepsEverySlot(data) {
            fillSlots(data.slot, true);
            var wizard = slotOf(data.slot).item;
            var spies = {};
            ["closeClicked", "lostFocus", "wizardClosing"].forEach(function (name) {
                spies[name] = createTemporaryObject(signalSpyComponent, root,
                                                    { "target": wizard, "signalName": name });
            });
            if (data.how === "backdrop")
                mouseClick(wizard, 5, 5);
            else
                mouseClick(closeButton(wizard));

            compare(spies.wizardClosing.count, 1);
            compare(spies.closeClicked.count, data.how === "close" ? 1 : 0);
            compare(spies.lostFocus.count, data.how === "backdrop" ? 1 : 0);
            compare(tagOf(root.wizardLoader), "wizard");
            compare(tagOf(slotOf(data.slot)), data.slot);
            if (data.slot === "top")
                compare(tagOf(root.popupLoader), "popup");
        }

        function test_clickInsideTheFrameKeepsTheWizard() {
            root.showWizard(slotWizardUrl, { "tag": "wizard" });
            var wizard = root.wizardLoader.item;
            mouseClick(wizard, wizard.width / 2, wizard.height / 2);
            compare(tagOf(root.wizardLoader), "wizard");
        }

        property Component signalSpyComponent: Component {
            SignalSpy {}
        }
    }
}
