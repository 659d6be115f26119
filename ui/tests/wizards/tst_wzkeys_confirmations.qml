// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// The confirmations that lose data, by keys alone, in English and German, on the USB eight-bay
// enclosure of usb-eight-bay.json ("Scratch", RAID 0 on disk 3, runs no disk check): each opens
// with the focus and its frame on the button that keeps the data; Return there, and Escape, close
// it and send nothing; Tab to the button that loses the data, then Return, does what Space there
// does: what a click does. The controller refuses the initialization and the deletion it is sent,
// so every pass finds the array as it was.
HarnessRoot {
    id: root

    TestCase {
        id: test
        name: "WzKeysConfirmations"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"
        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP",
                                        "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        property int callbacks: 0

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1);
            compare(PackageVDListModel.get(1).name, "Scratch");
        }

        function cleanupTestCase() {
            LanguageListModel.currentIndex = locales.indexOf("en_US");
        }

        function init() {
            verify(NolvaSim.failAlways("ZR_LD_StartINIT", 1));
            verify(NolvaSim.failAlways("ZR_LD_Delete", 1));
            verify(NolvaSim.failAlways("ZR_DG_Delete", 1));
            PackageVDListModel.extendItem(1);
        }

        function cleanup() {
            root.resetHarness();
            NolvaSim.clearFaults();
        }

        // keep, lose: the buttons that keep and that lose the data; done: how often what the
        // losing button does has been done (a controller call, or the opener's callback).
        function rows() {
            var started = function () { return NolvaSim.callCount("ZR_LD_StartINIT"); };
            var deleted = function () { return NolvaSim.callCount("ZR_LD_Delete"); };
            var called = function () { return test.callbacks; };
            var count = function () { test.callbacks += 1; };
            return [
                { "tag": "initialize", "url": "ArrayMaintenance/InitializeArraySingleWizard.qml",
                  "props": { "modelIndex": 1 }, "keep": "wizardRightButton", "lose": "wizardLeftButton",
                  "done": started },
                { "tag": "delete array", "url": "ManageArray/ManageArrayWizard.qml",
                  "props": { "modelIndex": 1, "initPage": "qrc:///qml/Wizards/ManageArray/DeletePage.qml" },
                  "keep": "wizardLeftButton", "lose": "wizardRightButton", "done": deleted },
                { "tag": "delete notifications", "url": "Warnings/ClearAllNotificationsWarning.qml",
                  "props": { "deleteCallback": count }, "keep": "wizardLeftButton",
                  "lose": "wizardRightButton", "done": called },
                { "tag": "sleep", "url": "Warnings/SleepModeWarning.qml",
                  "props": { "callback": count }, "keep": "wizardRightButton",
                  "lose": "wizardLeftButton", "done": called }
            ];
        }

        function test_byKeys_data() {
            var table = [];
            ["en_US", "de_DE"].forEach(function (locale) {
                rows().forEach(function (row) {
                    table.push({ "tag": row.tag + " " + locale, "locale": locale, "row": row });
                });
            });
            return table;
        }

        function focused() {
            return root.Window.activeFocusItem;
        }

        function open(row) {
            root.showWizard(wizards + row.url, row.props);
            tryVerify(function () {
                return root.wizardLoader.item !== null && root.wizardLoader.item.currentPage !== null;
            }, 5000, "the confirmation shows");
            var dialog = root.wizardLoader.item;
            Frames.waitFor(root);
            return dialog;
        }

        function button(dialog, name) {
            var found = findChild(dialog.currentPage, name);
            verify(found !== null && found.visible, name);
            return found;
        }

        function framed(item) {
            var frame = findChild(item, "focusFrame");
            return frame !== null && frame.visible;
        }

        function tabTo(target) {
            for (var i = 0; i < 10 && !target.activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            verify(target.activeFocus, target.caption + " reached by Tab");
            Frames.waitFor(root);
            verify(framed(target), target.caption + " shows its frame");
        }

        function closed() {
            tryVerify(function () { return root.wizardLoader.item === null; }, 5000, "the confirmation closes");
        }

        function test_byKeys(data) {
            var row = data.row;
            LanguageListModel.currentIndex = locales.indexOf(data.locale);
            compare(Qt.locale().name, data.locale);
            NolvaSim.clearCallLog();
            callbacks = 0;

            var dialog = open(row);
            var keep = button(dialog, row.keep);
            tryVerify(function () { return keep.activeFocus; }, 5000,
                      "opens with the focus on " + keep.caption + ", not " + focused());
            Frames.waitFor(root);
            verify(framed(keep), keep.caption + " shows its frame");
            verify(!framed(button(dialog, row.lose)));
            Sim.shoot(test, TestFiles, root, "confirmation-" + row.tag.replace(/ /g, "-") + "-" + data.locale);
            keyClick(Qt.Key_Return);
            closed();
            compare(row.done(), 0, "Return on " + keep.caption + " keeps the data");

            dialog = open(row);
            keyClick(Qt.Key_Escape);
            closed();
            compare(row.done(), 0, "Escape keeps the data");

            dialog = open(row);
            var lose = button(dialog, row.lose);
            tabTo(lose);
            Sim.shoot(test, TestFiles, root, "confirmation-" + row.tag.replace(/ /g, "-") + "-action-" + data.locale);
            keyClick(Qt.Key_Return);
            closed();
            compare(row.done(), 1, "Return on the framed " + lose.caption + " does what it shows");

            dialog = open(row);
            tabTo(button(dialog, row.lose));
            keyClick(Qt.Key_Space);
            closed();
            compare(row.done(), 2, "Space does the same");
        }
    }
}
