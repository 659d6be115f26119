import QtQuick 2.15
import com.nolva 2.9
import "../../Utils/ModifyRAIDRules.js" as Rules

// The main screen's handling of the two-bay acknowledgement events: a finished modification
// starts the prepared formatting (the two-bay devices do not start it by themselves), and a
// request or a timeout opens the confirmation dialog unless it is already shown, which then
// follows the events itself.
QtObject {
    id: dispatcher

    readonly property string dialogUrl: "qrc:///qml/Wizards/ModifyRAIDRequest/ModifyRAIDRequest.qml"
    readonly property var codeLists: Rules.codeLists(EventTypes)

    function dialogShown() {
        return typeof wizardLoader !== "undefined" && String(wizardLoader.source) === dialogUrl;
    }

    // Takes every new event item; only class MISC concerns it.
    function dispatch(item) {
        if (!item || item.evtClass !== EnumTypes.EvtClass_MISC)
            return;
        var action = Rules.dispatchAction(item.code, codeLists, dialogShown());
        if (action === "format") {
            LogUI.info("Screen Index: start formatting");
            DiskFormatter.startFormattingLastAdded();
            return;
        }
        if (action !== "open")
            return;
        var values = Rules.eventValues(item.code, item.deviceID, item.params);
        values.requestCodes = codeLists.request;
        values.errorCodes = codeLists.error;
        values.cancelCodes = codeLists.cancel;
        values.acknowledgedCodes = codeLists.acknowledged;
        values.finishedCodes = codeLists.finished;
        showWizard(dialogUrl, values);
    }
}
