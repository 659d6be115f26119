import QtQuick 2.15
import com.nolva 2.9
import "../Styles"
import "Internal"

// The SMART attributes of the current disk as a table, over a veil that holds the window. The
// loader passes the disk's row in the disk list; the pop-up refreshes that disk, and closes itself
// through popupLoader.closePopup() when another disk becomes current or the disk goes away.
// While it shows it holds the keyboard as a wizard does (WizardKeys): Escape closes it, and the
// focus goes back to the control that opened it.
FocusScope {
    id: popup

    readonly property PDItem currentPDItem: PDListModel.currentItem
    property int modelIndex: -1
    readonly property string serialNumber: currentPDItem ? currentPDItem.serial : ""
    property string initialSerialNumber: ""
    readonly property var columnWidths: [0.100, 0.070, 0.240, 0.100, 0.100, 0.100, 0.145, 0.145]
    readonly property int rowHeight: 46

    // Set once the disk is known: from then on a change of serial closes the pop-up.
    property bool watchingSerial: false
    property bool closing: false

    readonly property real bodyWidth: width * 0.8
    readonly property real bodyHeight: height * 0.8

    // What WizardKeys asks of the dialog it serves: a dialog of one page without buttons, whose
    // close button is always shown.
    readonly property Item currentPage: null
    readonly property bool closeButtonVisible: true

    function handleCloseRequest() {
        close()
    }

    // The root window's slot that holds the pop-up, or null.
    function holdingSlot() {
        for (var item = popup.parent; item; item = item.parent) {
            if (item.focusReturn !== undefined)
                return item
        }
        return null
    }

    function close() {
        if (closing)
            return
        closing = true
        popupLoader.closePopup()
    }

    // The table copies the disk's lists when its source is set: set it again after a refresh.
    function reloadTable() {
        smartModel.smartSource = null
        smartModel.smartSource = currentPDItem
    }

    function statusText(flag) {
        return flag === 0 ? qsTr("OK") : qsTr("Failed")
    }

    onSerialNumberChanged: {
        if (watchingSerial && serialNumber !== initialSerialNumber)
            close()
    }

    Component.onCompleted: {
        if (modelIndex !== -1) {
            PDListModel.extendItem(modelIndex)
            initialSerialNumber = serialNumber
            watchingSerial = true
        }
        reloadTable()
    }

    Keys.onPressed: keyboard.keyPressed(event)

    WizardKeys {
        id: keyboard
        wizard: popup
    }

    Connections {
        target: PDListModel
        function onCurrentItemChanged() { popup.reloadTable() }
    }

    PDSMARTListProxyModel {
        id: smartModel
    }

    Rectangle {
        objectName: "smartVeil"
        anchors.fill: parent
        color: AppStyle.black
        opacity: 0.6

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel
        objectName: "smartPanel"
        anchors.centerIn: parent
        width: popup.bodyWidth
        height: header.height + popup.bodyHeight
        radius: 6
        color: AppStyle.white
        border.width: 2
        border.color: AppStyle.grey93

        Behavior on height {
            NumberAnimation { duration: 300; easing.type: Easing.OutQuint }
        }

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
            height: AppStyle.modalWizardHeaderHeight

            Text {
                objectName: "smartTitle"
                anchors.left: parent.left
                anchors.right: closeIcon.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("SMART status - Drive [%1]").arg(popup.currentPDItem ? popup.currentPDItem.id : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                TextToolTip {
                    text: parent.text
                    active: parent.truncated
                }
                color: AppStyle.grey13
                font.family: AppFonts.latoBold
                font.weight: Font.DemiBold
                font.pixelSize: 22
            }

            Image {
                id: closeIcon
                objectName: "smartClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                sourceSize.width: 22
                sourceSize.height: 22
                source: AppStyle.closeIcon

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -5
                    cursorShape: Qt.PointingHandCursor
                    onClicked: popup.close()
                }
            }
        }

        Item {
            id: body
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
            anchors.bottomMargin: AppStyle.modalWizardDefaultBottomMargin

            InfoLabel {
                id: guide
                objectName: "smartGuide"
                anchors.left: parent.left
                anchors.right: parent.right
                wrapMode: Text.WordWrap
                color: AppStyle.headerTextColor
                text: qsTr("SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.")
            }

            Rectangle {
                id: guideLine
                anchors.top: guide.bottom
                anchors.topMargin: 20
                width: parent.width
                height: 2
                color: AppStyle.grey90
            }

            Row {
                id: columnHeaders
                objectName: "smartHeaders"
                anchors.top: guideLine.bottom
                anchors.topMargin: 20
                width: parent.width

                Repeater {
                    model: [qsTr("STATUS"), qsTr("ID"), qsTr("ATTRIBUTE"), qsTr("VALUE"), qsTr("WORST"),
                            qsTr("THRESHOLD"), qsTr("RAW VALUE 0"), qsTr("RAW VALUE 1")]

                    TableHeaderLabel {
                        width: columnHeaders.width * popup.columnWidths[index]
                        height: 46
                        text: modelData
                        wrapMode: Text.WordWrap
                        // A word wider than its column shrinks rather than being cut.
                        elide: Text.ElideNone
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            Rectangle {
                id: headerLine
                anchors.top: columnHeaders.bottom
                width: parent.width
                height: 1
                color: AppStyle.grey90
            }

            ListView {
                id: table
                objectName: "smartTable"
                anchors.top: headerLine.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: smartModel

                delegate: Item {
                    id: row
                    objectName: "smartRow"
                    readonly property var cells: [popup.statusText(model.smartStatusFlag), model.smartID,
                                                  model.smartAttributeName, model.smartCurrentValue,
                                                  model.smartWorstValue, model.smartThresholdValue,
                                                  model.smartRAWValue0, model.smartRAWValue1]

                    width: table.width
                    height: popup.rowHeight

                    Rectangle {
                        anchors.fill: parent
                        color: rowMouse.containsMouse ? AppStyle.grey95 : AppStyle.white
                        Behavior on color {
                            ColorAnimation { duration: 100 }
                        }
                    }

                    Row {
                        anchors.fill: parent

                        Repeater {
                            model: row.cells

                            Text {
                                width: row.width * popup.columnWidths[index]
                                height: row.height
                                text: String(modelData)
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                TextToolTip {
                                    text: parent.text
                                    active: parent.truncated
                                }
                                color: AppStyle.grey13
                                font.family: AppFonts.latoRegular
                                font.pixelSize: AppStyle.smallFontSize
                            }
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppStyle.grey90
                    }

                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
            }

            ScrollBar {
                objectName: "smartScrollBar"
                target: table
                visible: table.contentHeight > table.height
            }
        }
    }
}
