import QtQuick 2.9
import "../Styles"
import "../Utils"

// A large text that becomes editable while its edit button is checked. Enter or pressing the
// checked button commits (accepted); an uncommitted edit is dropped when the field loses the
// focus; a text the validator refuses is rejected. The field draws no border: a focus frame round
// it shows the keyboard focus, whatever the keys do to its selection.
Row {
    id: editable

    property alias placeholderText: field.placeholderText
    property string text: ""
    readonly property alias displayText: field.displayText
    property alias validator: field.validator
    readonly property alias textField: field
    property bool locked: false
    property string pendingText: ""
    property string textAtFocus: ""

    signal accepted()
    signal rejected()

    spacing: 0

    function commitPending() {
        text = pendingText
        accepted()
    }

    Input {
        id: field
        text: editable.text
        readOnly: !editButton.checked
        borderVisible: false
        borderVisibleOnFocusOnly: true
        font.family: AppFonts.latoBold
        font.weight: Font.Bold
        font.pixelSize: AppStyle.extraLargeFontSize
        textColor: AppStyle.greyPressed
        anchors.verticalCenter: parent.verticalCenter
        states: []

        onActiveFocusChanged: {
            if (activeFocus) {
                editable.textAtFocus = editable.text
                selectAll()
                return
            }
            var acceptable = field.acceptableInput
            editButton.checked = false
            editable.pendingText = field.text
            field.text = Qt.binding(function() { return editable.text })
            if (!acceptable)
                editable.rejected()
        }
        onAccepted: {
            editButton.checked = false
            editable.commitPending()
        }

        FontMetrics {
            id: fieldMetrics
            font: field.font
        }

        // The frame goes round the whole text, with room above and below its line, which the
        // large font makes about as tall as the field.
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Math.ceil(Math.max(parent.height, fieldMetrics.height)) + 4

            FocusFrame {
                focusOwner: field
            }
        }
    }

    // The edit button: checkable, pressing it while checked commits.
    Item {
        id: editButton
        property bool checked: false
        visible: !editable.locked
        width: 34
        height: 34
        anchors.verticalCenter: parent.verticalCenter

        Image {
            anchors.fill: parent
            sourceSize: Qt.size(34, 34)
            source: editable.enabled ? AppStyle.editIcon : AppStyle.editDisabledIcon
        }
        MouseArea {
            anchors.fill: parent
            enabled: editable.enabled
            onClicked: {
                if (!editButton.checked) {
                    editButton.checked = true
                    return
                }
                var typed = field.text
                var acceptable = field.acceptableInput
                editButton.checked = false
                if (acceptable) {
                    editable.text = typed
                    editable.accepted()
                }
            }
        }
        onCheckedChanged: {
            if (checked)
                field.forceActiveFocus()
            else if (field.activeFocus)
                field.focus = false
        }
    }
}
