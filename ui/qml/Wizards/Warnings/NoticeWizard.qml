import QtQuick 2.15
import "../../Controls"
import "../../Styles"
import "../../Utils/NoticeRules.js" as NoticeRules

// A one-page dialog with final progress: a title, the optional warning icon, a text and one or
// two footer buttons. Without a left caption only the right button shows. The text is plain
// unless `textFormat` says otherwise; only texts of this program go in as rich text.
Wizard {
    id: notice

    property string noticeTitle
    property bool iconShown: false
    property string text
    property int textFormat: Text.PlainText
    property string leftCaption: ""
    property string rightCaption: qsTr("OK")
    property var rightColorScheme: AppStyle.blueScheme
    // "left" or "right" on a confirmation that loses data: the button that loses it; the notice
    // shows with the focus on the other one.
    property string destructiveSide: ""
    property int noticeBodyWidth: AppStyle.modalWizardDefaultWidth

    readonly property Item page: currentPage

    signal leftClicked
    signal rightClicked

    // Calls the opener's callback when it is a function, else logs "<name> is not a function!".
    function invoke(callback, name) {
        return NoticeRules.invoke(callback, name);
    }

    function showPage() {
        notice.title = notice.noticeTitle;
        notice.progress = 1;
        notice.icon.visible = notice.iconShown;
    }

    onNoticeTitleChanged: title = noticeTitle

    initPage: ButtonsWizardPage {
        bodyWidth: notice.noticeBodyWidth
        bodyHeight: messageText.implicitHeight
        leftButton.caption: notice.leftCaption
        leftButton.visible: notice.leftCaption !== ""
        rightButton.caption: notice.rightCaption
        rightButton.colorScheme: notice.rightColorScheme
        destructiveButton: notice.destructiveSide === "left" ? leftButton
                                                             : notice.destructiveSide === "right" ? rightButton : null
        onActivatingPage: notice.showPage()
        onActivePage: notice.showPage()
        onLeftButtonClicked: notice.leftClicked()
        onRightButtonClicked: notice.rightClicked()

        Label {
            id: messageText
            objectName: "noticeText"
            width: parent.width
            textFormat: notice.textFormat
            text: notice.text
        }
    }
}
