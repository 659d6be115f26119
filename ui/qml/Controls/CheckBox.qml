import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import "../Styles"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A check box drawn by BrennoxCheckBoxStyle; state "disabled", "hovered" or "static". Space on
// the focused box, and activate() (Space or Return on its entry in a drop-down), toggle it as a
// click does.
Controls1.CheckBox {
    id: checkBox

    function activate() {
        if (!enabled)
            return
        checked = !checked
        clicked()
    }

    property var indicatorColorScheme: AppStyle.blueScheme
    property color indicatorBorderColor: AppStyle.grey90
    property var titleColorScheme: AppStyle.grayTextScheme

    state: !enabled ? "disabled" : hovered ? "hovered" : "static"
    states: [State { name: "static" }, State { name: "hovered" }, State { name: "disabled" }]
    Keys.onPressed: FocusNavigation.noteKey(event)
    style: BrennoxCheckBoxStyle {
        indicatorColorScheme: checkBox.indicatorColorScheme
        indicatorBorderColor: checkBox.indicatorBorderColor
        titleColorScheme: checkBox.titleColorScheme
    }
}
