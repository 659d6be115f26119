import QtQuick 2.9
import com.nolva 2.9
import "../Styles"

// The front of the current enclosure with one mark per bay: array bays let the picture show and
// carry a dot, spares are filled, the highlighted bay is blue. The layout follows the current
// adapter's sub-device; without adapter (or for an unknown one) nothing is drawn.
Item {
    id: map

    property var existedDisks: []
    property var additionalDisks: []
    property var dedicatedSpareDisks: []
    property var globalSpareDisks: []
    property bool noProtection: false
    property bool raidBroken: false
    property int maxPDForDevice: 0
    property int highlightedDiskID: -1
    readonly property int subDeviceType: AdapterListModel.currentItem ? AdapterListModel.currentItem.subDevice
                                                                      : -1

    // One entry per bay 1 to maxPDForDevice: id, isInArray, isDedicatedSpare, isGlobalSpare.
    readonly property alias slotList: slotModel

    readonly property string imageFolder: "qrc:///resources/images/"

    // Bay layouts: arrangement ("row", "flow", "column" or "none"), margins, spacing, bay size and
    // radius, array dot (size and placement, 0 for none), which numbers show, picture and size.
    readonly property var layouts: ({
        "5tarn": { arrangement: "row", margins: [8, 8, 38, 39], spacing: 2, bayWidth: 22, bayHeight: 90,
                   bayRadius: 4, dotSize: 8, dotPlacement: "top", dotOffset: 7, everyNumber: false,
                   fontSize: 24, image: "map_5tarn.png", width: 134, height: 168 },
        "8tarn": { arrangement: "flow", margins: [9, 9, 5, 9], spacing: 2, bayWidth: 54, bayHeight: 78,
                   bayRadius: 4, dotSize: 10, dotPlacement: "top", dotOffset: 54 / 4.5, everyNumber: true,
                   fontSize: 24, image: "map_8tarn.png", width: 240, height: 172 },
        "6tarn": { arrangement: "column", margins: [33, 1, 1, 14], spacing: 1, bayWidth: 90, bayHeight: 24,
                   bayRadius: 3, dotSize: 8, dotPlacement: "left", dotOffset: (24 - 8) / 2, everyNumber: false,
                   fontSize: 24, image: "map_Cendra.png", width: 124, height: 164 },
        "12tarn": { arrangement: "column", margins: [23, 1, 1, 8], spacing: 1, bayWidth: 50, bayHeight: 15,
                    bayRadius: 3, dotSize: 7, dotPlacement: "left", dotOffset: (15 - 7) / 2, everyNumber: false,
                    fontSize: 0, image: "map_Torvu.png", width: 74, height: 200 },
        "Wendrel": { arrangement: "column", margins: [2, 2, 2, 2], spacing: 1, bayWidth: 160, bayHeight: 40,
                     bayRadius: 1, dotSize: 0, everyNumber: false, fontSize: 24, image: "map_Wendrel.png",
                     width: 164, height: 109 },
        "twoBay": { arrangement: "column", margins: [2, 2, 2, 2], spacing: 1, bayWidth: 160, bayHeight: 46,
                    bayRadius: 1, dotSize: 0, everyNumber: false, fontSize: 24, image: "map_2tarn_RAID.png",
                    width: 164, height: 121 },
        "TundroRaidPro": { arrangement: "none", picture: "map_TundroRaidPro", width: 200, height: 142 },
        "TundroRaidShuttle": { arrangement: "none", picture: "map_TundroRaidShuttle", width: 200, height: 142 },
        "prototype": { arrangement: "none", width: 300, height: 200 }
    })
    readonly property var layout: layouts[state === "Korvel" || state.indexOf("Dunmarrow") === 0 ? "twoBay" : state]
    readonly property bool baysShown: layout.arrangement !== "none"

    // The picture's address; an empty text for the layout without picture.
    readonly property string imageSource: {
        if (layout.image)
            return imageFolder + layout.image
        if (!layout.picture)
            return ""
        if (highlightedDiskID === 1 || highlightedDiskID === 2)
            return imageFolder + layout.picture + "Disk" + highlightedDiskID + ".svg"
        return imageFolder + layout.picture + "General.svg"
    }

    function stateFor(subDevice) {
        switch (subDevice) {
        case EnumTypes.SubDevice_Nolva_5tarn: return "5tarn"
        case EnumTypes.SubDevice_Nolva_8tarn: return "8tarn"
        case EnumTypes.SubDevice_Nolva_6tarn: return "6tarn"
        case EnumTypes.SubDevice_Nolva_12tarn: return "12tarn"
        case EnumTypes.SubDevice_Nolva_Wendrel: return "Wendrel"
        case EnumTypes.SubDevice_Nolva_Korvel: return "Korvel"
        case EnumTypes.SubDevice_Nolva_Dunmarrow: return "Dunmarrow"
        case EnumTypes.SubDevice_Nolva_DunmarrowDCv2: return "DunmarrowDCv2"
        case EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101: return "DunmarrowDCv2PID0x1101"
        case EnumTypes.SubDevice_Nolva_TundroRaidPro: return "TundroRaidPro"
        case EnumTypes.SubDevice_Nolva_TundroRaidShuttle: return "TundroRaidShuttle"
        default: return "prototype"
        }
    }

    // Lists arrive as JS arrays or as sequences from the models; ids are compared as numbers.
    function listHolds(list, id) {
        if (!list)
            return false
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i]) === id)
                return true
        }
        return false
    }

    function rebuildSlots() {
        slotModel.clear()
        for (var id = 1; id <= maxPDForDevice; ++id) {
            slotModel.append({
                "id": id,
                "isInArray": listHolds(existedDisks, id) || listHolds(additionalDisks, id),
                "isDedicatedSpare": listHolds(dedicatedSpareDisks, id),
                "isGlobalSpare": listHolds(globalSpareDisks, id)
            })
        }
    }

    // First rule that applies; an array bay listed as a spare during a migration stays an array bay.
    function bayColor(slot, highlighted) {
        if (highlighted)
            return AppStyle.blueRegular
        if (slot.isInArray)
            return "transparent"
        if (slot.isDedicatedSpare)
            return AppStyle.greyRegular
        if (slot.isGlobalSpare)
            return AppStyle.black
        return "transparent"
    }

    function dotColor(highlighted) {
        if (raidBroken)
            return AppStyle.redHighlightError
        if (noProtection)
            return AppStyle.yellowRegularBright
        if (highlighted)
            return AppStyle.white
        return AppStyle.greyRegular
    }

    property bool completed: false

    state: stateFor(subDeviceType)
    states: [
        State { name: "5tarn" },
        State { name: "8tarn" },
        State { name: "6tarn" },
        State { name: "12tarn" },
        State { name: "Wendrel" },
        State { name: "Korvel" },
        State { name: "Dunmarrow" },
        State { name: "DunmarrowDCv2" },
        State { name: "DunmarrowDCv2PID0x1101" },
        State { name: "TundroRaidPro" },
        State { name: "TundroRaidShuttle" },
        State { name: "prototype" }
    ]

    implicitWidth: layout.width
    implicitHeight: layout.height

    onExistedDisksChanged: if (completed) rebuildSlots()
    onAdditionalDisksChanged: if (completed) rebuildSlots()
    onDedicatedSpareDisksChanged: if (completed) rebuildSlots()
    onGlobalSpareDisksChanged: if (completed) rebuildSlots()
    // The bay count follows the adapter, which may arrive after the map was built.
    onMaxPDForDeviceChanged: if (completed) rebuildSlots()
    Component.onCompleted: {
        rebuildSlots()
        completed = true
    }

    ListModel {
        id: slotModel
    }

    Image {
        id: picture
        objectName: "deviceMapImage"
        anchors.fill: parent
        visible: map.imageSource !== ""
        source: map.imageSource
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: false
    }

    Flow {
        id: bays
        objectName: "deviceMapBays"
        visible: map.baysShown
        anchors.fill: parent
        anchors.leftMargin: map.baysShown ? map.layout.margins[0] : 0
        anchors.rightMargin: map.baysShown ? map.layout.margins[1] : 0
        anchors.topMargin: map.baysShown ? map.layout.margins[2] : 0
        anchors.bottomMargin: map.baysShown ? map.layout.margins[3] : 0
        flow: map.layout.arrangement === "column" ? Flow.TopToBottom : Flow.LeftToRight
        spacing: map.baysShown ? map.layout.spacing : 0

        Repeater {
            id: bayRepeater
            objectName: "deviceMapBayRepeater"
            model: map.baysShown ? slotModel : null

            Rectangle {
                id: bay
                readonly property bool highlighted: model.id === map.highlightedDiskID
                readonly property bool dotShown: model.isInArray && map.layout.dotSize > 0
                readonly property bool numberShown: map.layout.everyNumber || highlighted

                objectName: "deviceMapBay" + model.id
                width: map.layout.bayWidth
                height: map.layout.bayHeight
                radius: map.layout.bayRadius
                color: map.bayColor(model, highlighted)

                Rectangle {
                    id: dot
                    objectName: "deviceMapDot"
                    visible: bay.dotShown
                    width: map.layout.dotSize || 0
                    height: width
                    radius: width / 2
                    x: map.layout.dotPlacement === "left" ? map.layout.dotOffset : (bay.width - width) / 2
                    y: map.layout.dotPlacement === "left" ? (bay.height - height) / 2 : map.layout.dotOffset || 0
                    color: map.dotColor(bay.highlighted)
                    border.width: bay.highlighted ? 1 : 0
                    border.color: AppStyle.white
                }

                Text {
                    objectName: "deviceMapNumber"
                    anchors.centerIn: parent
                    visible: bay.numberShown
                    text: model.id
                    textFormat: Text.PlainText
                    // Lato Bold; the twelve-bay layout keeps the default size.
                    font: map.layout.fontSize > 0
                          ? Qt.font({ family: AppFonts.latoBold, weight: Font.Bold, pixelSize: map.layout.fontSize })
                          : Qt.font({ family: AppFonts.latoBold, weight: Font.Bold })
                    color: map.state === "8tarn" && !bay.highlighted ? AppStyle.grey60 : AppStyle.white
                }
            }
        }
    }
}
