import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// What the notice tests share: the harness root they load the dialogs into, a fresh back end with
// one adapter before each test, and steps to find, click, check and photograph a dialog.
TestCase {
    id: testCase

    property Item root: null

    when: windowShown

    readonly property string wizards: "qrc:///qml/Wizards/"
    readonly property string slotWizardUrl: Qt.resolvedUrl("../qml/harness/SlotWizard.qml")
    readonly property string stubUrl: Qt.resolvedUrl("../qml/harness/NoticeStub.qml")
    readonly property string lowPower: "<SupportLowPowerMode>1</SupportLowPowerMode>"

    function initTestCase() {
        Qt.application.organization = "nolva";
        Qt.application.name = "Nolva RAID Manager";
        App.init();
        verify(TestFiles.makeFolder(TestFiles.outputFolder));
    }

    function init() {
        TestBackend.reset();
        setAdapters(["SN-A"], "");
        root.resetHarness();
    }

    function setAdapters(serials, extra) {
        TestBackend.setAdapters(serials.map(function (serial, id) {
            var xml = TestBackend.adapterXml(serial, id, EnumTypes.SubDevice_Nolva_8tarn, extra);
            TestBackend.setSingle("Adapter", serial, xml);
            return xml;
        }));
        verify(AdapterListModel.fetchAll());
    }

    function shoot(name) {
        mouseMove(root, 1, 1);
        var path = TestFiles.outputFolder + "/" + name + ".png";
        grabImage(root).save(path);
        verify(TestFiles.fileSize(path) > 0, "saved " + path);
    }

    function find(item, name) {
        var found = findChild(item, name);
        verify(found, name);
        return found;
    }

    function clickItem(item) {
        verify(item.visible, item.objectName + " visible");
        mouseClick(item);
    }

    function backdropClick() {
        mouseClick(root, 3, 3);
    }

    function opened(slot) {
        tryVerify(function () { return slot.status === Loader.Ready; }, 5000, "the dialog loaded");
        var dialog = slot.item;
        tryVerify(function () { return dialog.currentPage !== null; });
        return dialog;
    }

    // What every one-page dialog shows: title, icon, close button, final progress, text.
    function checkFrame(dialog, data) {
        compare(dialog.title, data.title);
        compare(dialog.icon.visible, !!data.icon, "icon");
        compare(dialog.closeButtonVisible, data.closeButton !== false, "close button");
        compare(dialog.progress, 1);
        if (data.text !== undefined) {
            var text = find(dialog, "noticeText");
            compare(text.text, data.text);
        }
    }
}
