import QtQuick 2.9
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry

// The objects the application object holds answer even to a document that reads them before it
// reads "App". A provider that answers null leaves the bare type in their place, whose
// properties read as undefined. Nothing here may read "App" first.
TestCase {
    name: "HeldSingletons"

    function test_readBeforeApp() {
        var held = {
            "Telemetry.Manager": Telemetry.Manager,
            "EventListModel": EventListModel,
            "BackgroundTaskListModel": BackgroundTaskListModel,
            "LanguageListModel": LanguageListModel,
            "RangeModel": RangeModel
        }
        for (var name in held)
            compare(typeof held[name].objectName, "string", name)
        compare(typeof Telemetry.Manager.telemetryWizardAccepted, "boolean")
    }
}
