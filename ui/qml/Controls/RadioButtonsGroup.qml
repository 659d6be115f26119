import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import "../Styles"

// One radio row per model entry (roles label, description and the optional enabled); the row
// whose index is currentIndex is checked.
Item {
    id: group

    property var model: null
    readonly property var current: exclusiveGroup.current
    property int currentIndex: -1
    property string currentText: ""

    signal itemSelected(int index)

    implicitWidth: rows.implicitWidth
    implicitHeight: repeater.count > 0 ? repeater.count * 32 - 4 : 0

    Controls1.ExclusiveGroup { id: exclusiveGroup }

    Column {
        id: rows
        spacing: 4

        Repeater {
            id: repeater
            model: group.model

            Row {
                id: row
                readonly property var entry: model.modelData !== undefined ? model.modelData : model
                height: 28
                spacing: 0
                enabled: entry.enabled !== false
                opacity: enabled ? 1 : 0.5

                RadioButton {
                    id: button
                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.entry.label !== undefined ? row.entry.label : ""
                    exclusiveGroup: exclusiveGroup
                    checked: index === group.currentIndex
                    onClicked: {
                        group.currentIndex = index
                        checked = Qt.binding(function() { return index === group.currentIndex })
                    }
                    onCheckedChanged: {
                        if (checked) {
                            group.currentText = text
                            group.itemSelected(index)
                        }
                    }
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.entry.description !== undefined ? row.entry.description : ""
                    color: AppStyle.grey60
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
