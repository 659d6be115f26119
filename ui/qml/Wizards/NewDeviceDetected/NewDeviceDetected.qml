import QtQuick 2.15
import com.nolva 2.9
import "../Warnings"
import "../../Utils/NoticeRules.js" as NoticeRules

// Offered when an adapter is connected. "OK" makes that adapter current and rebuilds the screen;
// every other way of closing only closes, and rebuilds the screen when a rebuild was asked for
// while the notice was shown (`forceResetScreenIndex`, set by the root window). A backdrop click
// does nothing.
NoticeWizard {
    id: dialog
    outlivesEnclosureChange: true

    property string newDeviceSerial
    property string newDeviceDescription
    property string newDeviceAlias
    property bool forceResetScreenIndex: false

    // Closes the notice first, so that the root window's rebuild no longer waits for it. A notice
    // answered by keys has the rebuilt screen's first control take the focus with its frame (the
    // control it gives the focus back to goes with the old screen).
    function finish(select) {
        var window = mainApplicationWindow;
        var serial = newDeviceSerial;
        var reset = forceResetScreenIndex;
        var slot = holdingSlot();
        var byKeys = (slot !== null && slot.focusReturn !== undefined && slot.focusReturn.framed)
                || (!!window && window.framedIn !== undefined && window.framedIn(dialog));
        closeWizard();
        if (select && serial !== "") {
            AdapterListModel.extendItem(serial);
            reset = true;
        }
        if (reset && window)
            window.resetScreenIndex(byKeys);
    }

    // Closes the notice as Cancel does; the root window closes it so when its adapter leaves.
    function dismiss() {
        finish(false);
    }

    noticeTitle: qsTr("New device detected")
    text: qsTr("Do you want to go to %1?").arg(NoticeRules.deviceName(newDeviceAlias, newDeviceDescription))
    leftCaption: qsTr("Cancel")
    rightCaption: qsTr("OK")
    useCustomCloseEventHandler: true
    onLeftClicked: finish(false)
    onRightClicked: finish(true)
    onCloseClicked: finish(false)
}
