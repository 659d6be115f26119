import QtQuick 2.9
import QtQuick.Controls.Styles 1.4 as Styles1
import QtGraphicalEffects 1.0
import "."

// Look of a Qt Quick Controls 1 combo box: the text with a blue down arrow after it and a
// native-menu drop-down with a light border and a faint shadow.
Styles1.ComboBoxStyle {
    id: style

    property var titleColorScheme: AppStyle.blueScheme
    property var itemColorScheme: AppStyle.blueScheme
    property int fontSize: AppStyle.regularFontSize
    property real arrowLeftMargin: 10
    property string staticText: ""

    readonly property string controlState: !control.enabled ? "disabled"
                                                             : (control.hovered ? "hovered" : "static")

    selectionColor: AppStyle.blueRegular
    background: Item {
        implicitWidth: style.arrowLeftMargin + 20
        implicitHeight: 20
        Image {
            x: style.arrowLeftMargin
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: AppStyle.downBlueIcon
        }
    }
    label: Text {
        id: title
        text: style.staticText !== "" ? style.staticText : control.currentText
        font.family: AppFonts.latoRegular
        font.pixelSize: style.fontSize
        color: style.titleColorScheme[style.controlState]
        verticalAlignment: Text.AlignVCenter
        onContentWidthChanged: style.arrowLeftMargin = contentWidth
    }
    __dropDownStyle: Styles1.MenuStyle {
        __maxPopupHeight: 600
        __menuItemType: "comboboxitem"
        frame: Item {
            Rectangle {
                id: menuFrame
                anchors.fill: parent
                color: AppStyle.white
                radius: 4
                border.width: 1
                border.color: "#ccc"
            }
            DropShadow {
                anchors.fill: menuFrame
                source: menuFrame
                radius: 8
                samples: 20
                color: Qt.rgba(0, 0, 0, 0.05)
            }
        }
        itemDelegate.background: Rectangle {
            implicitHeight: 40
            color: styleData.selected ? style.itemColorScheme["static"] : "transparent"
        }
        itemDelegate.label: Text {
            text: styleData.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: AppFonts.latoRegular
            font.pixelSize: style.fontSize
            color: styleData.selected ? AppStyle.white : style.itemColorScheme["static"]
        }
    }
}
