import QtQuick 2.15
import "../../Texts"

// Shown when the device layer refused a command because its enclosure is one of twins that
// nothing tells apart, or is held through a read that failed (`held`): nothing was sent, and the
// text says why and what to do. One notice stands for every command refused while it shows
// (main.qml).
NoticeWizard {
    property bool held: false

    outlivesEnclosureChange: true
    noticeTitle: qsTr("Not done")
    iconShown: true
    text: qsTr("This was not done, and nothing on the enclosure has changed.") + "\n\n"
          + (held ? SharedTexts.cannotBeReadNow() : SharedTexts.twinsNotToldApart())
    onRightClicked: closeWizard()
}
