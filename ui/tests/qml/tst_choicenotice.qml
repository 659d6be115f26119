import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The root window, as main.qml, when the settings file did not take a choice: the user reads
// one notice, however many choices failed meanwhile, and the next failure shows it again.
Item {
    id: testRoot

    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "ChoiceNotice"
        when: windowShown

        property var window: null
        readonly property string noticeUrl: "qrc:///qml/Wizards/Warnings/ChoiceNotSaved.qml"

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            // The deferred checks ask for the update manifest: a loopback server answers, so the
            // test never looks up a name in the DNS.
            verify(UpdateServer.attach(ActualVersionHelper));
            var component = Qt.createComponent("qrc:/qml/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            window = component.createObject(null, { "postponePopupsTime": 150 });
            verify(window);
            window.settingsManager.dataUsePoliciesAccepted = true;
            if (Telemetry.Manager)
                Telemetry.Manager.telemetryWizardAccepted = true;
            tryCompare(window.deferredChecks, "running", false, 5000);
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
        }

        function cleanupTestCase() {
            if (window)
                window.destroy();
        }

        function test_noticeOncePerFailure() {
            // A failed choice is announced on every SettingsManager, the window's among them.
            var settings = window.settingsManager;
            settings.choiceNotSaved();
            tryCompare(window.popupLoader, "source", noticeUrl);
            var notice = window.popupLoader.item;
            tryVerify(function () { return notice.page !== null; });
            compare(findChild(notice, "noticeText").text,
                    "Your choice could not be saved. It applies until Nolva RAID Manager closes.");
            compare(notice.title, "Warning");

            settings.choiceNotSaved();
            compare(window.popupLoader.queue.length, 0, "no second notice while one shows");

            notice.rightClicked();
            tryCompare(window.popupLoader, "source", "");
            settings.choiceNotSaved();
            tryCompare(window.popupLoader, "source", noticeUrl);
        }
    }
}
