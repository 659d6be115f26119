import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import com.nolva 2.9
import "../Styles"
import "../Utils"
import "Internal"

// A modal frame over a darkened backdrop: header (icon, title, close image), progress underline
// and a stack of pages. Loaded into one of the root window's slots (wizard, popup or top popup);
// closeWizard() empties the slot that holds this wizard, so closing a popup-slot wizard never
// touches a wizard beneath it. The top-most wizard holds the keyboard (WizardKeys).
// Every wizard stays on the enclosure that was current when it opened and closes once another
// enclosure, or none, becomes current (SelectionGuard): array and disk numbers repeat across
// enclosures, so what a wizard would send must never reach another enclosure. Opened with
// `modelIndex` on a row of `guardedList`, it also closes once another row, or none, becomes that
// list's current one. A wizard that acts on no enclosure (sign-in, the program's own updates and
// notices) sets `outlivesEnclosureChange`. A wizard that finishes by itself does so through
// closeAfter() or closeWizard(), which stop the guard: a list refresh that its own command causes
// never closes it a second time.
FocusScope {
    id: wizard

    property var initPage
    property string title: ""
    readonly property alias icon: headerIcon
    property real progress: 0
    property bool infinityProgress: false
    property bool animatedResizing: false
    property bool closeButtonVisible: true
    property bool useCustomCloseEventHandler: false
    property bool outlivesEnclosureChange: false
    property var guardedList: null
    property int modelIndex: -1
    readonly property alias selectionGuard: guard

    readonly property bool animationRunning: heightAnimation.running
    readonly property int defaultHeaderHeight: AppStyle.modalWizardHeaderHeight
    readonly property alias stackView: pageStack
    readonly property Item currentPage: pageStack.currentItem

    signal closeClicked
    signal lostFocus
    signal wizardClosing

    function push(url) {
        return pageStack.push({ "item": url, "immediate": true, "properties": { "wizard": wizard } });
    }

    function pop(item) {
        if (item === undefined || item === null)
            return pageStack.pop({ "immediate": true });
        return pageStack.pop({ "item": item, "immediate": true });
    }

    // The loader among the root window's slots that holds this wizard, or null.
    function holdingSlot() {
        var slots = [];
        if (typeof wizardLoader !== "undefined")
            slots.push(wizardLoader);
        if (typeof popupLoader !== "undefined")
            slots.push(popupLoader);
        if (typeof topPopupLoader !== "undefined")
            slots.push(topPopupLoader);
        for (var item = wizard.parent; item; item = item.parent) {
            if (slots.indexOf(item) >= 0)
                return item;
        }
        return null;
    }

    function closeWizard() {
        guard.stop();
        var slot = holdingSlot();
        if (slot === null) {
            wizard.visible = false;
        } else if (slot === wizardLoader) {
            wizardLoader.source = "";
            wizardLoader.sourceComponent = undefined;
        } else if (slot === popupLoader) {
            popupLoader.closePopup();
        } else {
            closeTopLevelPopup();
        }
    }

    // Finishes the wizard by itself: `send` (the wizard's own command, or its opener's callback)
    // runs with the guard stopped, so that a list refresh it causes cannot close the wizard under
    // it; then the wizard closes, unless send answered false (it showed another wizard in this
    // one's place).
    function closeAfter(send) {
        guard.stop();
        if (typeof send === "function" && send() === false)
            return;
        closeWizard();
    }

    function handleCloseRequest(byBackdrop) {
        if (byBackdrop)
            lostFocus();
        else
            closeClicked();
        wizardClosing();
        if (!useCustomCloseEventHandler)
            closeWizard();
    }

    anchors.fill: parent
    Keys.onPressed: keyboard.keyPressed(event)

    WizardKeys {
        id: keyboard
        wizard: wizard
    }

    SelectionGuard {
        id: guard
        wizard: wizard.outlivesEnclosureChange ? null : wizard
        listModel: wizard.guardedList
        modelIndex: wizard.modelIndex
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: AppStyle.black
        opacity: 0.6

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onClicked: wizard.handleCloseRequest(true)
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: frame
        objectName: "wizardFrame"

        width: pageStack.currentItem ? pageStack.currentItem.implicitWidth : 0
        height: (pageStack.currentItem ? pageStack.currentItem.implicitHeight : 0) + header.height
        anchors.centerIn: parent
        color: AppStyle.white
        radius: 6
        border.width: 2
        border.color: AppStyle.grey86
        clip: true

        Behavior on height {
            enabled: wizard.animatedResizing
            NumberAnimation {
                id: heightAnimation
                duration: 200
                easing.type: Easing.OutQuint
            }
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }

        Item {
            id: header

            height: wizard.defaultHeaderHeight
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right

            Row {
                anchors.left: parent.left
                anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
                anchors.right: closeImage.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -underline.height / 2
                spacing: 10

                Image {
                    id: headerIcon
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    source: AppStyle.notifWarningIcon
                    sourceSize: Qt.size(24, 24)
                    fillMode: Image.PreserveAspectFit
                    visible: false
                }

                Text {
                    id: titleText
                    objectName: "wizardTitle"
                    width: parent.width - (headerIcon.visible ? headerIcon.width + parent.spacing : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    // Titles hold names of arrays, disks and devices: never markup.
                    textFormat: Text.PlainText
                    text: wizard.title
                    font.family: AppFonts.latoBold
                    font.weight: Font.DemiBold
                    font.pixelSize: 24
                    color: AppStyle.grey30
                    elide: Text.ElideRight
                    TextToolTip {
                        text: parent.text
                        active: parent.truncated
                    }
                }
            }

            Image {
                id: closeImage
                objectName: "wizardCloseButton"
                width: 22
                height: 22
                anchors.right: parent.right
                anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -underline.height / 2
                source: AppStyle.closeIcon
                sourceSize: Qt.size(22, 22)
                visible: wizard.closeButtonVisible

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: wizard.handleCloseRequest(false)
                }
            }

            Rectangle {
                id: underline
                height: 2
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: frame.border.width
                anchors.rightMargin: frame.border.width
                radius: 1
                color: AppStyle.grey86
                clip: true

                Rectangle {
                    id: progressBar
                    objectName: "wizardProgressBar"

                    // How far the sweeping segment is through its pass, 0 to 1. The position is
                    // bound to the underline's width as it is now, so a pass that starts before
                    // the frame has its width still crosses the whole line.
                    property real sweepPhase: 0

                    height: parent.height
                    radius: 1
                    color: AppStyle.blueRegular
                    x: wizard.infinityProgress ? sweepPhase * (parent.width + width) - width : 0
                    width: wizard.infinityProgress
                           ? 100 : Math.max(0, Math.min(1, wizard.progress)) * parent.width

                    NumberAnimation on sweepPhase {
                        running: wizard.infinityProgress
                        from: 0
                        to: 1
                        duration: 3000
                        loops: Animation.Infinite
                    }
                }
            }
        }

        QQC1.StackView {
            id: pageStack

            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true

            Component.onCompleted: {
                if (wizard.initPage === undefined || wizard.initPage === null
                        || wizard.initPage === "") {
                    LogUI.warn("!!! init page wasn't defined");
                    return;
                }
                wizard.push(wizard.initPage);
            }
        }
    }
}
