import QtQuick 2.9
import QtQuick.Layouts 1.3
import "../Styles"

// A 1-pixel grey60 line as wide as its parent; in a grid it spans two columns.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: AppStyle.grey60
    Layout.columnSpan: 2
    Layout.fillWidth: true
    Layout.preferredHeight: 1
}
