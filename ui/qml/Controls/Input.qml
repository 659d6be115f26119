import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4 as Styles1
import "../Styles"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A text field with a rounded border whose colour tells the state: "disabled", "error" (red
// highlight or a text the validator does not accept, with or without focus), "active" (focus)
// or "inactive".
Controls1.TextField {
    id: input

    property color borderColor: AppStyle.grey60
    property color textColor: AppStyle.grey30
    property bool borderVisibleOnFocusOnly: false
    property bool borderVisible: true
    property bool redHighlight: false
    readonly property bool bordersShown: !borderVisibleOnFocusOnly || activeFocus
    readonly property real horizontalPadding: bordersShown ? 10 : 0
    readonly property real verticalPadding: bordersShown ? 4 : 0

    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    implicitWidth: Math.max(textMetrics.width, placeholderMetrics.width) + 22
    implicitHeight: Math.max(34, placeholderMetrics.height + 8)

    state: !enabled ? "disabled"
                    : (redHighlight || !acceptableInput) ? "error"
                                                         : activeFocus ? "active" : "inactive"
    states: [
        State { name: "disabled"; PropertyChanges { target: input; borderColor: AppStyle.grey60; textColor: AppStyle.grey60 } },
        State { name: "error"; PropertyChanges { target: input; borderColor: AppStyle.redRegular; textColor: AppStyle.grey13 } },
        State { name: "active"; PropertyChanges { target: input; borderColor: AppStyle.blueRegular; textColor: AppStyle.grey13 } },
        State { name: "inactive"; PropertyChanges { target: input; borderColor: AppStyle.grey60; textColor: AppStyle.grey30 } }
    ]

    Keys.onPressed: FocusNavigation.noteKey(event)

    TextMetrics {
        id: textMetrics
        font: input.font
        text: input.text
    }
    TextMetrics {
        id: placeholderMetrics
        font: input.font
        text: input.placeholderText
    }

    style: Styles1.TextFieldStyle {
        padding.left: input.horizontalPadding
        padding.right: input.horizontalPadding
        padding.top: input.verticalPadding
        padding.bottom: input.verticalPadding
        textColor: input.textColor
        placeholderTextColor: AppStyle.grey60
        selectionColor: AppStyle.blueHovered
        selectedTextColor: AppStyle.white
        background: Rectangle {
            radius: 4
            color: AppStyle.white
            border.width: input.bordersShown ? 1 : 0
            border.color: input.borderVisible ? input.borderColor : "transparent"
        }
    }
}
