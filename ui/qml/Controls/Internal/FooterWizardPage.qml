import QtQuick 2.15
import QtQuick.Window 2.15
import "../../Styles"
import ".."

// A wizard page with a 70-pixel footer: the body scrolls inside the frame when it is taller than
// the window allows, while header and footer stay in place, and it scrolls to show a control of
// the body that takes the keyboard focus. The concrete pages put their footer controls into
// `footer`.
WizardPageBase {
    id: page

    default property alias content: body.data
    readonly property alias footer: footerArea
    readonly property alias flickable: bodyFlickable
    readonly property int footerSpace: AppStyle.modalWizardDefaultTopMargin
                                       + AppStyle.modalWizardDefaultBottomMargin
                                       + AppStyle.modalWizardFooterHeight

    implicitWidth: Math.min(Math.max(bodyWidth, AppStyle.modalWizardDefaultWidth)
                            + 2 * AppStyle.modalWizardDefaultHMargins, windowWidth)
    implicitHeight: Math.min(bodyHeight, windowHeight - footerSpace
                             - AppStyle.modalWizardHeaderHeight) + footerSpace

    // The flickable clips; it reaches this far round the body so that the focus frame of a
    // control at the body's edge stays whole.
    readonly property int focusFrameRoom: 4

    // Scrolls the body so that the focused item, with its focus frame, is in view.
    function showFocused() {
        var focused = page.Window.activeFocusItem;
        var inBody = false;
        for (var item = focused; item && !inBody; item = item.parent)
            inBody = item === body;
        if (!inBody || !bodyFlickable.interactive)
            return;
        var box = focused.mapToItem(bodyFlickable.contentItem, 0, 0, focused.width, focused.height);
        var top = box.y - page.focusFrameRoom;
        var bottom = box.y + box.height + page.focusFrameRoom;
        var contentY = bodyFlickable.contentY;
        if (bottom > contentY + bodyFlickable.height)
            contentY = bottom - bodyFlickable.height;
        if (top < contentY)
            contentY = top;
        bodyFlickable.contentY = Math.max(0, Math.min(contentY, bodyFlickable.contentHeight - bodyFlickable.height));
    }

    Connections {
        target: page.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() { page.showFocused() }
    }

    Flickable {
        id: bodyFlickable

        anchors.fill: parent
        anchors.topMargin: AppStyle.modalWizardDefaultTopMargin - page.focusFrameRoom
        anchors.bottomMargin: AppStyle.modalWizardDefaultBottomMargin + footerArea.height
                              - page.focusFrameRoom
        anchors.leftMargin: AppStyle.modalWizardDefaultHMargins - page.focusFrameRoom
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins - page.focusFrameRoom
        contentWidth: width
        contentHeight: page.bodyHeight + 2 * page.focusFrameRoom
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: page.bodyShown

        Item {
            id: body
            x: page.focusFrameRoom
            y: page.focusFrameRoom
            width: bodyFlickable.width - 2 * page.focusFrameRoom
            height: page.bodyHeight
        }
    }

    ScrollBar {
        target: bodyFlickable
        anchors.left: bodyFlickable.right
        anchors.leftMargin: (AppStyle.modalWizardDefaultHMargins - width) / 2 - page.focusFrameRoom
        anchors.top: bodyFlickable.top
        anchors.topMargin: page.focusFrameRoom
        anchors.bottom: bodyFlickable.bottom
        anchors.bottomMargin: page.focusFrameRoom
        visible: bodyFlickable.interactive && page.bodyShown
    }

    Rectangle {
        id: footerArea

        height: AppStyle.modalWizardFooterHeight
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Inside the frame's 2-pixel border; square at the top, rounded like the frame below.
        anchors.margins: 2
        anchors.topMargin: 0
        color: AppStyle.grey95
        radius: 4

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.radius
            color: parent.color
        }
    }
}
