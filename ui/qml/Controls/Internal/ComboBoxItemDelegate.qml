import QtQuick 2.9
import QQuickItemsCollection 2.9
import "../../Styles"

// One entry of a combo-box or menu list. Hidden when the model row's visibleRole is false,
// disabled when its enabledRole is false (an empty role name turns the check off).
RoundedRectangle {
    id: entryItem

    objectName: "comboEntry"

    property string textRole: ""
    property string visibleRole: "visible"
    property string enabledRole: "enabled"
    property alias label: labelText
    property alias text: labelText.text
    property real lefPadding: 10
    property real rightPadding: 10
    property real minimumWidth: 120
    property real topPadding: 0
    property real bottomPadding: 0
    property real minimumHeight: 40
    property int verticalAlignment: Text.AlignVCenter
    property int horizontalAlignment: Text.AlignHCenter
    // The model row: the delegate's model object, or the entry itself for plain data.
    property var entry: null
    // Marked by the keyboard in the open list: drawn as hovered unless it is the selected entry.
    property bool marked: false

    signal clicked()

    function roleValue(role) {
        if (role === "" || entry === null || entry === undefined || typeof entry !== "object")
            return undefined
        return entry[role]
    }

    implicitWidth: Math.max(labelText.implicitWidth + lefPadding + rightPadding, minimumWidth)
    implicitHeight: Math.max(labelText.implicitHeight + topPadding + bottomPadding, minimumHeight)
    // Whether the row may be chosen, also while the list is closed (and every entry hidden).
    readonly property bool choosable: roleValue(visibleRole) !== false && roleValue(enabledRole) !== false

    visible: roleValue(visibleRole) !== false
    enabled: roleValue(enabledRole) !== false
    radius: 4
    // A plain entry is its own text: an array's strings, and the rows of a list model with a
    // single role, whose delegates get that role's value instead of the row.
    text: {
        if (entry === undefined || entry === null)
            return ""
        if (typeof entry !== "object")
            return String(entry)
        var value = roleValue(textRole)
        return value === undefined || value === null ? "" : String(value)
    }

    state: !enabled ? "disabled" : hovered ? "hovered" : selected ? "selected" : marked ? "hovered" : "regular"
    states: [
        State { name: "disabled"; PropertyChanges { target: entryItem; color: "transparent" }
                                  PropertyChanges { target: labelText; color: AppStyle.greyDisabled } },
        State { name: "hovered"; PropertyChanges { target: entryItem; color: AppStyle.grey93 }
                                 PropertyChanges { target: labelText; color: AppStyle.grey13 } },
        State { name: "selected"; PropertyChanges { target: entryItem; color: AppStyle.blueRegular }
                                  PropertyChanges { target: labelText; color: AppStyle.white } },
        State { name: "regular"; PropertyChanges { target: entryItem; color: "transparent" }
                                 PropertyChanges { target: labelText; color: AppStyle.grey13 } }
    ]

    Text {
        id: labelText
        // Entries are names from devices and users: never markup.
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.leftMargin: entryItem.horizontalAlignment === Text.AlignHCenter ? 0 : entryItem.lefPadding
        anchors.rightMargin: entryItem.horizontalAlignment === Text.AlignHCenter ? 0 : entryItem.rightPadding
        anchors.topMargin: entryItem.topPadding
        anchors.bottomMargin: entryItem.bottomPadding
        verticalAlignment: entryItem.verticalAlignment
        horizontalAlignment: entryItem.horizontalAlignment
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        enabled: entryItem.enabled
        onClicked: entryItem.clicked()
    }
}
