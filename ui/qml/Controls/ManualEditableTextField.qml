import QtQuick 2.9
import "../Styles"
import "../Utils"

// A large text that becomes editable while its edit button is checked. Enter or pressing the
// checked button commits (accepted); an uncommitted edit is dropped when the field loses the
// focus; a text the validator refuses is rejected. The field draws no border: a focus frame round
// it shows the keyboard focus, whatever the keys do to its selection. By keys: Return, Enter,
// Space or F2 on the framed text starts editing, as the edit button does; Return or Enter then
// commits and Escape drops the edit, the text keeping the focus and its frame (an edit the button
// started gives up the focus on commit, as the button does).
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

    // The edit was started by a key; it ends by a key: the text keeps the focus (the button
    // would drop it).
    property bool editByKeys: false
    property bool endingByKey: false

    function endEditByKey(commit) {
        pendingText = field.text
        var acceptable = field.acceptableInput
        endingByKey = true
        editButton.checked = false
        endingByKey = false
        field.text = Qt.binding(function() { return editable.text })
        field.select(0, 0)
        if (commit && acceptable)
            commitPending()
        else
            rejected()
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
        // A field made editable puts its cursor at the end: the text is selected again, so that
        // what is typed replaces it.
        onReadOnlyChanged: {
            if (!readOnly && activeFocus)
                selectAll()
        }
        onAccepted: {
            if (!editButton.checked)
                return
            editButton.checked = false
            editable.commitPending()
        }

        Keys.onPressed: {
            if (!editButton.checked) {
                var starts = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        || event.key === Qt.Key_Space || event.key === Qt.Key_F2
                // Nothing to commit while the text is only shown.
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    event.accepted = true
                if (starts && !event.isAutoRepeat && !editable.locked && editable.enabled) {
                    event.accepted = true
                    editable.editByKeys = true
                    editButton.checked = true
                }
                return
            }
            if (event.key === Qt.Key_Escape) {
                event.accepted = true
                editable.endEditByKey(false)
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                // Taken here: the text field would hand the key on to this handler once more.
                event.accepted = true
                if (!field.acceptableInput)
                    return
                if (editable.editByKeys) {
                    editable.endEditByKey(true)
                } else {
                    editButton.checked = false
                    editable.commitPending()
                }
            }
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
                    editable.editByKeys = false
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
            else if (field.activeFocus && !editable.endingByKey)
                field.focus = false
        }
    }
}
