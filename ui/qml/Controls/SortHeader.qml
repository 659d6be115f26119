import QtQuick 2.9
import "../Styles"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// The heading of a column that sorts its list: the text, then an arrow that shows the order
// while the list is sorted by the column (`sorted`, `descending`). A click on it emits clicked(),
// which asks the list for the sort by the column (again: the other order). Tab reaches it in
// reading order; Space, Return and Enter do what a click does while it has the focus, which a
// frame around it shows.
Item {
    id: header

    property alias text: label.text
    property bool sorted: false
    property bool descending: false
    property string arrowName: "sortArrow"

    signal clicked()

    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, arrow.height)
    width: implicitWidth
    activeFocusOnTab: true

    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            header.clicked()
        }
    }

    FocusFrame {}

    Row {
        id: content

        height: parent.height
        spacing: 4

        TableHeaderLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
        }
        Image {
            id: arrow

            objectName: header.arrowName
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            anchors.verticalCenter: parent.verticalCenter
            visible: header.sorted
            source: header.descending ? AppStyle.downBlackIcon : AppStyle.upBlackIcon
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: header.clicked()
    }
}
