import QtQuick 2.9
import QtQuick.Layouts 1.3
import "../Styles"

// The colour key of the capacity bar: available, mirror and parity markers with their names.
// States: "all", "mirrorOnly" (no parity pair) and "parityOnly" (no mirror pair).
RowLayout {
    id: legend

    property bool ellipticStyle: false

    readonly property int markerHeight: 16
    readonly property int markerWidth: ellipticStyle ? 24 : 16
    readonly property int markerRadius: ellipticStyle ? 8 : 4
    readonly property color labelColor: ellipticStyle ? AppStyle.grey60 : AppStyle.grey13

    spacing: 20
    state: "all"

    states: [
        State { name: "all" },
        State {
            name: "mirrorOnly"
            PropertyChanges { target: parityPair; visible: false }
        },
        State {
            name: "parityOnly"
            PropertyChanges { target: mirrorPair; visible: false }
        }
    ]

    component Pair: RowLayout {
        property alias text: label.text
        property alias color: marker.color

        spacing: 10

        Rectangle {
            id: marker
            Layout.preferredWidth: legend.markerWidth
            Layout.preferredHeight: legend.markerHeight
            radius: legend.markerRadius
        }
        Text {
            id: label
            textFormat: Text.PlainText
            color: legend.labelColor
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.smallFontSize
        }
    }

    Pair {
        id: availablePair
        objectName: "availablePair"
        text: qsTr("Available")
        color: RAIDLegendStyle.available
    }
    Item {
        Layout.fillWidth: true
    }
    Pair {
        id: mirrorPair
        objectName: "mirrorPair"
        text: qsTr("Mirror")
        color: RAIDLegendStyle.mirror
    }
    Item {
        objectName: "paritySpacer"
        visible: parityPair.visible
        Layout.fillWidth: true
    }
    Pair {
        id: parityPair
        objectName: "parityPair"
        text: qsTr("Parity")
        color: RAIDLegendStyle.parity
    }
}
