import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import QtQuick.Controls.Styles 1.4 as QQCS1
import "../Styles"
import "../Utils"

// The page tabs: 36-pixel tabs as wide as their title + 26; the selected one is framed and opens
// into the page below it, the others are blue titles. A disabled tab is hidden. Tab reaches the
// tab bar, Left and Right change the tab, and the tab with the focus shows it.
QQC1.TabView {
    id: view

    readonly property int tabHeight: 36
    readonly property int tabTitlePadding: 26
    readonly property Item currentTab: completed && count > 0 ? getTab(currentIndex) : null
    readonly property real tabRowWidth: {
        void (count);
        var width = 0;
        for (var i = 0; i < count; ++i) {
            var tab = getTab(i);
            if (tab && tab.enabled)
                width += titleMetrics.advanceWidth(tab.title) + tabTitlePadding;
        }
        return width;
    }
    property bool completed: false
    // Whether the tab bar got the focus from the keyboard: Left and Right then hand the focus
    // frame on to the tab they choose. Kept by the tabs' frames.
    property bool barFramed: false
    property int framesActive: 0

    function settleBarFocus() {
        if (framesActive === 0)
            barFramed = false;
    }

    implicitWidth: currentTab && currentTab.item
                   ? Math.max(currentTab.item.implicitWidth + currentTab.anchors.leftMargin
                              + currentTab.anchors.rightMargin, tabRowWidth)
                   : 0
    implicitHeight: currentTab && currentTab.item
                    ? currentTab.item.implicitHeight + currentTab.anchors.topMargin
                      + currentTab.anchors.bottomMargin + tabHeight
                    : 0

    Component.onCompleted: completed = true

    FontMetrics {
        id: titleMetrics
        font.family: AppFonts.latoBold
        font.weight: Font.Bold
        font.pixelSize: AppStyle.regularFontSize
    }

    style: QQCS1.TabViewStyle {
        frameOverlap: 0
        tabOverlap: 0

        frame: Rectangle {
            color: "transparent"
        }

        tabBar: Rectangle {
            color: "transparent"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: AppStyle.grey60
            }
        }

        tab: Item {
            objectName: "tabTitle" + styleData.index
            implicitWidth: styleData.enabled
                           ? titleMetrics.advanceWidth(styleData.title) + view.tabTitlePadding : 0
            implicitHeight: view.tabHeight
            visible: styleData.enabled

            Rectangle {
                id: tabFrame
                anchors.fill: parent
                anchors.margins: 1
                radius: 4
                color: AppStyle.white
                border.width: styleData.selected ? 1 : 0
                border.color: AppStyle.grey60
            }

            // Covers the frame's lower edge, and the bar's line below it, so that the selected
            // tab opens into the page.
            Rectangle {
                anchors.left: tabFrame.left
                anchors.right: tabFrame.right
                anchors.bottom: tabFrame.bottom
                height: tabFrame.radius + 1
                visible: styleData.selected
                color: AppStyle.white
            }

            Rectangle {
                anchors.left: tabFrame.left
                anchors.right: tabFrame.right
                anchors.top: tabFrame.bottom
                anchors.topMargin: -tabFrame.radius
                height: 6
                visible: styleData.selected
                color: AppStyle.white
                border.width: 0

                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: AppStyle.grey60
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: AppStyle.grey60
                }
            }

            // The tab bar clips its tabs: the frame is drawn inside the tab.
            Item {
                id: focusBox
                anchors.fill: tabFrame
                anchors.margins: 4
            }
            FocusFrame {
                target: focusBox
                focusOwner: null
                active: styleData.activeFocus
                radius: tabFrame.radius

                onActiveChanged: {
                    view.framesActive += active ? 1 : -1;
                    if (active) {
                        if (view.barFramed)
                            byKeyboard = true;
                        view.barFramed = byKeyboard;
                    } else {
                        Qt.callLater(view.settleBarFocus);
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                text: styleData.title
                font.family: AppFonts.latoBold
                font.pixelSize: AppStyle.regularFontSize
                font.weight: styleData.selected ? Font.Bold : Font.Normal
                color: styleData.selected ? AppStyle.grey13 : AppStyle.blueRegular
            }
        }
    }
}
