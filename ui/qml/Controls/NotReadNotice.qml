import QtQuick 2.9
import "../Styles"

// Says that a list could not be read from the enclosure, where its rows would stand: a list that
// cannot be read is shown as not read, never as empty.
Label {
    objectName: "notReadNotice"
    textFormat: Text.PlainText
    color: AppStyle.greyRegular
    text: qsTr("cannot be read now")
}
