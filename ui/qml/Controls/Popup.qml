import QtQuick 2.9
import QtQuick.Window 2.2
import com.nolva 2.9
import "../Styles"

// A modal pop-up: showPopup() loads a wrapper into the root window's pop-up slot at once (not
// through its queue); the wrapper darkens the window, reports clicks on the substrate through
// focusLost and loads popupBody over it. hidePopup() closes the slot, which then shows the next
// queued pop-up.
Item {
    id: popup

    property Component popupBody: null
    property real popupX: 0
    property real popupY: 0
    property color substrateColor: "black"
    property real substrateOpacity: 0.6
    property bool showing: false

    signal focusLost()

    function showPopup() {
        if (typeof popupLoader === "undefined" || !popupLoader) {
            LogUI.error("no pop-up slot to show the pop-up in")
            return
        }
        // A body that takes the focus (the task list) gives it back to its control when it goes.
        if (popupLoader.focusReturn !== undefined)
            popupLoader.focusReturn.noteOpener(popup.Window.activeFocusItem, true)
        popupLoader.sourceComponent = wrapper
        showing = true
    }

    function hidePopup() {
        if (showing && typeof popupLoader !== "undefined" && popupLoader
                && popupLoader.sourceComponent === wrapper)
            popupLoader.closePopup()
        showing = false
    }

    Connections {
        target: popup.showing && typeof popupLoader !== "undefined" ? popupLoader : null
        ignoreUnknownSignals: true
        function onSourceComponentChanged() {
            if (popupLoader.sourceComponent !== wrapper)
                popup.showing = false
        }
        function onSourceChanged() {
            if (popupLoader.sourceComponent !== wrapper)
                popup.showing = false
        }
    }

    Component.onDestruction: hidePopup()

    Component {
        id: wrapper
        Item {
            id: wrapperItem
            readonly property real popupX: popup.popupX
            readonly property real popupY: popup.popupY

            Rectangle {
                anchors.fill: parent
                color: popup.substrateColor
                opacity: popup.substrateOpacity
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: popup.focusLost()
                onWheel: wheel.accepted = true
            }
            Loader {
                id: bodyLoader
                sourceComponent: popup.popupBody
                readonly property real popupX: popup.popupX
                readonly property real popupY: popup.popupY
            }
        }
    }
}
