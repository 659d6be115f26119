// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "../qml/harness"

// The notices of an enclosure leaving and coming back, on the default enclosures: the two
// HID-legend docks share the product name "2tarn Dock", so the one the user named "Edit Bay" is
// announced by that name, the other by the product name.
HarnessRoot {
    id: root

    Component {
        id: stripComponent
        FeedbackNotification {
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    TestCase {
        id: test
        name: "WzNoticePlug"
        when: windowShown

        property int enclosureCount: 0

        function adapterNamed(name) {
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).subDeviceCurrentName === name)
                    return AdapterListModel.get(i);
            }
            return null;
        }

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return adapterNamed("Edit Bay") !== null;
            }, 60000), "the hub lists Edit Bay");
            enclosureCount = AdapterListModel.count;
        }

        // The texts the strip announced since it was made, oldest first.
        function announced(strip) {
            var texts = [];
            for (var i = 0; i < strip.entries.count; ++i)
                texts.push(strip.entries.get(i).description);
            return texts;
        }

        // Polls the events until the strip announces a text ending with `ending`; returns it.
        function awaitAnnouncement(strip, ending) {
            var found = "";
            NolvaSim.waitUntil(function () {
                NotificationReceiver.fetchAllEvents();
                announced(strip).forEach(function (text) {
                    if (text.length >= ending.length
                            && text.substring(text.length - ending.length) === ending)
                        found = text;
                });
                return found !== "";
            }, 60000);
            verify(found !== "", "announced: " + JSON.stringify(announced(strip)));
            return found;
        }

        function test_unplugAndPlugAgain_data() {
            return [
                { "tag": "alias", "path": "/sim/hid/legend-zadurivuzi2", "name": "Edit Bay" },
                { "tag": "no alias", "path": "/sim/hid/legend-dunmarrow1101", "name": "2tarn Dock" }
            ];
        }

        function test_unplugAndPlugAgain(data) {
            compare(NolvaSim.enclosure(data.path).alias || "", data.tag === "alias" ? data.name : "");
            var strip = createTemporaryObject(stripComponent, root, { "iventLifeTime": 600000 });
            verify(strip);

            verify(NolvaSim.unplugEnclosure(data.path));
            compare(awaitAnnouncement(strip, " has been disconnected."),
                    data.name + " has been disconnected.");
            Frames.waitFor(root);
            if (data.tag === "alias")
                grabImage(root).save(TestFiles.outputFolder + "/FeedbackNotification-disconnected.png");

            verify(NolvaSim.plugEnclosure(data.path));
            compare(awaitAnnouncement(strip, " has been connected."), data.name + " has been connected.");
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return AdapterListModel.count === enclosureCount;
            }, 60000), "the enclosure is listed again");
        }
    }
}
