import QtQuick 2.9
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../Styles"
import "../Utils/RaidScheme.js" as RaidScheme

// The capacity bar of an array: usable space beside the space taken by mirror or parity. Sizes
// are 64-bit values and stay `var`; without a known available size the level's default split is
// drawn instead.
Item {
    id: scheme

    property var vdDistributionAvailable: 0
    property var vdDistributionBackup: 0
    property int raid: EnumTypes.RAID_Undefined
    property bool useDefaultScheme: RaidScheme.usesDefaultSplit(vdDistributionAvailable)
    property bool showPDSizes: !useDefaultScheme
    property bool roundCornerEnabled: true
    property int roundCornerRadius: 10

    readonly property real rowWidth: Math.max(0, width - (roundCornerEnabled ? 2 * roundCornerRadius : 0))
    readonly property var widthInput: ({
        "useDefault": useDefaultScheme,
        "raid": raid,
        "available": vdDistributionAvailable,
        "backup": vdDistributionBackup,
        "width": rowWidth,
        "showSizes": showPDSizes,
        "backupTextWidth": backupText.implicitWidth
    })
    readonly property real availableWidth: RaidScheme.availableWidth(widthInput)
    readonly property real backupWidth: RaidScheme.backupWidth(widthInput)
    readonly property bool availableShown: RaidScheme.partShown(useDefaultScheme, vdDistributionAvailable, availableWidth)
    readonly property bool backupShown: RaidScheme.partShown(useDefaultScheme, vdDistributionBackup, backupWidth)
    readonly property color availableColor: RAIDLegendStyle.available
    readonly property color backupColor: RaidScheme.backupIsMirror(raid) ? RAIDLegendStyle.mirror
                                                                         : RAIDLegendStyle.parity

    implicitWidth: 100
    implicitHeight: 16
    Layout.minimumWidth: 100
    Layout.minimumHeight: 16
    clip: true
    // Faded as one picture, so that the caps do not show through the parts they overlap: the bar
    // may be faded by itself or with the row or page it lies in.
    layer.enabled: faded()

    function faded() {
        for (var item = scheme; item; item = item.parent) {
            if (item.opacity < 1)
                return true
        }
        return false
    }

    Rectangle {
        id: leftCap
        objectName: "leftCap"
        visible: scheme.roundCornerEnabled && (scheme.availableShown || scheme.backupShown)
        width: 2 * scheme.roundCornerRadius
        height: parent.height
        radius: scheme.roundCornerRadius
        color: scheme.availableShown ? scheme.availableColor : scheme.backupColor
    }

    Rectangle {
        id: rightCap
        objectName: "rightCap"
        visible: leftCap.visible
        x: parent.width - width
        width: 2 * scheme.roundCornerRadius
        height: parent.height
        radius: scheme.roundCornerRadius
        color: scheme.backupShown ? scheme.backupColor : scheme.availableColor
    }

    RowLayout {
        x: scheme.roundCornerEnabled ? scheme.roundCornerRadius : 0
        width: scheme.rowWidth
        height: parent.height
        spacing: 0

        Rectangle {
            id: availablePart
            objectName: "availablePart"
            visible: scheme.availableShown
            color: scheme.availableColor
            Layout.fillHeight: true
            Layout.preferredWidth: scheme.availableWidth
            Layout.minimumWidth: availableText.implicitWidth + RaidScheme.textPadding

            Text {
                id: availableText
                objectName: "availableText"
                anchors.centerIn: parent
                visible: scheme.showPDSizes
                text: RangeModel.sizeStr(RaidScheme.sizeValue(scheme.vdDistributionAvailable))
                textFormat: Text.PlainText
                color: AppStyle.white
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
            }
        }

        Rectangle {
            id: backupPart
            objectName: "backupPart"
            visible: scheme.backupShown
            color: scheme.backupColor
            Layout.fillHeight: true
            Layout.preferredWidth: scheme.backupWidth
            Layout.minimumWidth: backupText.implicitWidth + RaidScheme.textPadding

            Text {
                id: backupText
                objectName: "backupText"
                anchors.centerIn: parent
                visible: scheme.showPDSizes
                text: RangeModel.sizeStr(RaidScheme.sizeValue(scheme.vdDistributionBackup))
                textFormat: Text.PlainText
                color: AppStyle.white
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
            }
        }

        Item {
            Layout.fillWidth: true
        }
    }
}
