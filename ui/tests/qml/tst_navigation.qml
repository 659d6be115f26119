import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import QtTest 1.2
import "qrc:/qml/Controls"

Item {
    id: root

    width: 800
    height: 600

    ListModel {
        id: groupModel
        ListElement { name: "Array 1" }
        ListElement { name: "Array 2" }
    }

    Component {
        id: rowDelegate
        Item {
            width: 100
            height: 30
        }
    }

    Column {
        SidebarButton {
            id: sidebarButton
            width: implicitWidth
            caption: "Notifications"
        }

        SidebarGroupItemSelectable {
            id: selectableGroup
            width: 250
            caption: "Arrays"
            contentModel: groupModel
            delegate: rowDelegate
        }

        SidebarGroupItem {
            id: group
            width: 250
            headerCaption: "MANAGEMENT"
            contentModel: groupModel
            delegate: rowDelegate
        }
    }

    TabView {
        id: emptyTabs
        x: 300
    }

    TabView {
        id: tabs
        x: 300
        y: 100

        QQC1.Tab {
            title: "Disks"
            Rectangle { implicitWidth: 20; implicitHeight: 120 }
        }
        QQC1.Tab {
            title: "Maintenance"
            Rectangle { implicitWidth: 420; implicitHeight: 200 }
        }
        QQC1.Tab {
            title: "Hidden"
            enabled: false
            Item {}
        }
    }

    ScreenShape {
        id: shape
        x: 0
        y: 300
        width: 300
        height: 300
        headerVisible: false
        statusBarVisible: false
        Item { id: shapeBody; anchors.fill: parent }
    }

    TestCase {
        name: "Navigation"
        when: windowShown

        function test_sidebarButtonKeepsItsWidthWhenSelected() {
            var before = sidebarButton.implicitWidth;
            var spy = createTemporaryObject(spyComponent, root,
                                            { "target": sidebarButton, "signalName": "clicked" });
            sidebarButton.selected = true;
            compare(sidebarButton.implicitWidth, before);
            verify(findChild(sidebarButton, "sidebarMarker").visible);
            mouseClick(sidebarButton);
            compare(spy.count, 1);
            sidebarButton.selected = false;
        }

        function test_selectableGroupArrowTogglesAndRowSelects() {
            var spy = createTemporaryObject(spyComponent, root,
                                            { "target": selectableGroup, "signalName": "clicked" });
            var collapsedHeight = selectableGroup.implicitHeight;
            mouseClick(findChild(selectableGroup, "sidebarGroupArrow"));
            verify(selectableGroup.expanded);
            compare(spy.count, 0);
            compare(selectableGroup.implicitHeight, collapsedHeight + 2 * 30);
            mouseClick(selectableGroup, 40, collapsedHeight / 2);
            compare(spy.count, 1);
            verify(selectableGroup.expanded);
            mouseClick(findChild(selectableGroup, "sidebarGroupArrow"));
            verify(!selectableGroup.expanded);
            compare(selectableGroup.implicitHeight, collapsedHeight);
        }

        function test_groupHeaderToggles() {
            var header = findChild(group, "sidebarGroupHeader");
            compare(group.implicitHeight, header.height);
            mouseClick(header);
            verify(group.expanded);
            compare(group.implicitHeight, header.height + 60);
            compare(findChild(group, "sidebarGroupArrow").rotation, 180);
            mouseClick(header);
            verify(!group.expanded);
        }

        function test_tabViewImplicitSize() {
            compare(emptyTabs.implicitWidth, 0);
            compare(emptyTabs.implicitHeight, 0);
            compare(tabs.implicitHeight, 120 + 36);
            tabs.currentIndex = 1;
            compare(tabs.implicitHeight, 200 + 36);
            compare(tabs.implicitWidth, Math.max(420, tabs.tabRowWidth));
            // The disabled tab takes no room in the row.
            verify(tabs.tabRowWidth > 0);
            tabs.getTab(2).enabled = true;
            verify(tabs.tabRowWidth > 0);
            var withHidden = tabs.tabRowWidth;
            tabs.getTab(2).enabled = false;
            verify(tabs.tabRowWidth < withHidden);
        }

        function test_screenShapeBodyKeepsTheBands() {
            compare(shapeBody.mapToItem(shape, 0, 0).y, 70);
            compare(shapeBody.height, 300 - 70 - 40);
        }

        property Component spyComponent: Component {
            SignalSpy {}
        }
    }
}
