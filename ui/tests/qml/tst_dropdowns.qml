import QtQuick 2.15
import QtTest 1.2
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Styles"
import "qrc:/qml/Popups"
import "harness"
import "harness/UiLog.js" as UiLog
import "harness/Polish.js" as Polish

HarnessRoot {
    id: root

    ListModel {
        id: namesAndTexts
        ListElement { name: "a"; text: "Alpha" }
        ListElement { name: "b"; text: "Beta" }
    }
    ListModel {
        id: namesAndIds
        ListElement { name: "a"; entryId: 1 }
        ListElement { name: "b"; entryId: 2 }
    }
    // A list model with a single role hands its delegates the role's value as a plain string.
    ListModel {
        id: oneRole
        ListElement { languageName: "Deutsch" }
        ListElement { languageName: "English" }
    }
    ListModel {
        id: guarded
        ListElement { text: "Shown"; enabled: true; visible: true }
        ListElement { text: "Greyed"; enabled: false; visible: true }
        ListElement { text: "Hidden"; enabled: true; visible: false }
    }

    Component {
        id: comboComponent
        ComboBox { x: 100; y: 100 }
    }
    Component {
        id: buttonComponent
        PushButton { x: 300; y: 100; caption: "Before" }
    }
    Component {
        id: callerComponent
        Rectangle { width: 50; height: 20; color: "grey" }
    }
    Component {
        id: dropDownComponent
        DropDown {
            implicitWidth: 100
            implicitHeight: 100
        }
    }
    Component {
        id: queuedBody
        Rectangle { objectName: "queued"; width: 10; height: 10 }
    }

    SignalSpy { id: activatedSpy; signalName: "activated" }

    TestCase {
        id: testCase
        name: "DropDowns"
        when: windowShown

        function init() {
            root.resetHarness()
        }

        function makeCombo(properties) {
            var combo = createTemporaryObject(comboComponent, root, properties)
            verify(combo !== null)
            Polish.waitFor(testCase, combo)
            return combo
        }

        function openList(combo) {
            mouseClick(combo, 5, combo.height / 2)
            tryCompare(combo.dropDown, "showing", true)
            Polish.waitFor(testCase, combo.dropDown)
            return combo.dropDown
        }

        // The delegate items of an open list, in model order.
        function entries(combo) {
            var found = []
            var column = combo.list.contentItem.children[0]
            for (var i = 0; i < column.children.length; ++i) {
                if (column.children[i].textRole !== undefined)
                    found.push(column.children[i])
            }
            return found
        }

        function test_textRole_data() {
            return [
                { tag: "plain strings", model: ["One", "Two"], texts: ["One", "Two"] },
                { tag: "name and text roles", model: namesAndTexts, texts: ["Alpha", "Beta"] },
                { tag: "objects with one role", model: [{ label: "x" }, { label: "y" }],
                  texts: ["x", "y"] },
                { tag: "list model with one role", model: oneRole, texts: ["Deutsch", "English"] },
                { tag: "list model with one role named", model: oneRole, textRole: "languageName",
                  texts: ["Deutsch", "English"] }
            ]
        }

        function test_textRole(data) {
            var properties = { model: data.model }
            if (data.textRole !== undefined)
                properties.textRole = data.textRole
            var combo = makeCombo(properties)
            compare(combo.currentIndex, 0)
            compare(combo.currentText, data.texts[0])
            openList(combo)
            var shown = entries(combo).map(function(entry) { return entry.text })
            compare(shown, data.texts)
        }

        function test_noSuitableTextRoleIsLogged() {
            TestLog.clear()
            var combo = makeCombo({ model: namesAndIds })
            compare(combo.currentText, "")
            UiLog.expect(testCase, TestLog, "warning", "No suitable 'textRole' found for control")
        }

        function test_emptyModelKeepsNoCurrentEntry() {
            var combo = makeCombo({ model: [] })
            compare(combo.currentIndex, -1)
            compare(combo.count, 0)
        }

        function test_choosingAnEntry() {
            var combo = makeCombo({ model: ["One", "Two", "Three"] })
            activatedSpy.target = combo
            activatedSpy.clear()
            openList(combo)
            var second = entries(combo)[1]
            mouseClick(second)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], 1)
            compare(combo.currentText, "Two")
            tryCompare(combo.dropDown, "showing", false)
        }

        // By keyboard: Tab reaches the box and a frame shows it; Up and Down choose at once; Space
        // opens the list, where Down marks the next enabled entry and Return chooses it; Escape
        // closes the list without a choice. The focus comes back to the box each time.
        function test_keyboard() {
            var button = createTemporaryObject(buttonComponent, root)
            var combo = makeCombo({ model: guarded, dropDownAnchor: Item.BottomLeft })
            activatedSpy.target = combo
            activatedSpy.clear()
            var frame = findChild(combo, "focusFrame")
            button.forceActiveFocus()
            verify(!findChild(button, "focusFrame").visible, "no frame where the program put the focus")
            keyClick(Qt.Key_Tab)
            verify(combo.activeFocus)
            verify(frame.visible)
            keyClick(Qt.Key_Down)
            compare(combo.currentIndex, 0, "the greyed and the hidden entry cannot be chosen")
            compare(activatedSpy.count, 0)

            keyClick(Qt.Key_Space)
            tryCompare(combo.dropDown, "showing", true)
            keyClick(Qt.Key_Escape)
            tryCompare(combo.dropDown, "showing", false)
            verify(combo.activeFocus)

            combo.model = ["One", "Two", "Three"]
            keyClick(Qt.Key_Down)
            compare(combo.currentIndex, 1)
            compare(activatedSpy.signalArguments[0][0], 1)
            keyClick(Qt.Key_Up)
            compare(combo.currentIndex, 0)
            keyClick(Qt.Key_Space)
            tryCompare(combo.dropDown, "showing", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            var items = entries(combo)
            compare(items[2].state, "hovered", "the marked entry")
            compare(items[0].state, "selected")
            keyClick(Qt.Key_Return)
            tryCompare(combo.dropDown, "showing", false)
            compare(combo.currentText, "Three")
            compare(activatedSpy.count, 3)
            verify(combo.activeFocus)
            verify(frame.visible, "the frame comes back with the focus")
        }

        function test_disabledAndHiddenEntries() {
            var combo = makeCombo({ model: guarded })
            openList(combo)
            var items = entries(combo)
            verify(items[0].visible)
            compare(items[1].state, "disabled")
            compare(items[1].label.color, AppStyle.greyDisabled)
            verify(!items[2].visible)
            mouseClick(items[1])
            compare(combo.currentIndex, 0)
            verify(combo.dropDown.showing)
        }

        function test_nearTheBottomEndsSixteenAbove() {
            var caller = createTemporaryObject(callerComponent, root, { y: root.height - 30 })
            var dropDown = createTemporaryObject(dropDownComponent, caller, { anchor: Item.Bottom })
            dropDown.open(caller)
            var balloon = dropDown.internalView
            var top = balloon.mapToItem(root, 0, 0).y
            compare(top + balloon.height, root.height - 16)
            verify(top < caller.y)
            dropDown.close()
        }

        function drawingParts(item) {
            var found = []
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                var type = String(child)
                if (type.indexOf("QQuickCanvasItem") === 0 || type.indexOf("RectangularGlow") === 0)
                    found.push(child)
                found = found.concat(drawingParts(child))
            }
            return found
        }

        // A window holds drop-downs that may never open: a balloon's outline and shadow are made
        // when it is first shown, and kept from then on.
        function test_balloonDrawnOnceShown() {
            var caller = createTemporaryObject(callerComponent, root, { x: 100, y: 100 })
            var dropDown = createTemporaryObject(dropDownComponent, caller, { anchor: Item.Bottom })
            Polish.waitFor(testCase, dropDown.internalView)
            compare(drawingParts(dropDown.internalView).length, 0)
            dropDown.open(caller)
            tryVerify(function() { return dropDown.visible })
            compare(drawingParts(dropDown.internalView).length, 2)
            dropDown.close()
            tryVerify(function() { return !dropDown.visible })
            compare(drawingParts(dropDown.internalView).length, 2)
        }

        function test_placementByAnchor_data() {
            return [
                { tag: "bottom", anchor: Item.Bottom, x: 100 + 25 - 50, y: 120 },
                { tag: "bottom-left", anchor: Item.BottomLeft, x: 100, y: 120 },
                { tag: "bottom-right", anchor: Item.BottomRight, x: 150 - 100, y: 120 },
                { tag: "left", anchor: Item.Left, x: 150, y: 100 + 10 - 50 }
            ]
        }

        function test_placementByAnchor(data) {
            var caller = createTemporaryObject(callerComponent, root, { x: 100, y: 100 })
            var dropDown = createTemporaryObject(dropDownComponent, caller, { anchor: data.anchor })
            dropDown.open(caller)
            var origin = dropDown.internalView.mapToItem(root, 0, 0)
            compare(origin.x, data.x)
            compare(origin.y, data.y)
            compare(dropDown.parent, root.parent)
            dropDown.close()
        }

        function test_slotChangesClose_data() {
            return [ { tag: "wizard" }, { tag: "popup" }, { tag: "top popup" }, { tag: "anchor" } ]
        }

        function test_slotChangesClose(data) {
            var combo = makeCombo({ model: ["One", "Two"] })
            var dropDown = openList(combo)
            if (data.tag === "wizard")
                root.wizardLoader.sourceComponent = queuedBody
            else if (data.tag === "popup")
                root.popupLoader.showPopup(Qt.resolvedUrl("harness/SlotWizard.qml"), {})
            else if (data.tag === "top popup")
                root.topPopupLoader.sourceComponent = queuedBody
            else
                dropDown.anchor = Item.BottomLeft
            tryCompare(dropDown, "showing", false)
        }

        function test_resizeCloses() {
            var combo = makeCombo({ model: ["One", "Two"] })
            var dropDown = openList(combo)
            root.width += 10
            tryCompare(dropDown, "showing", false)
            root.width -= 10
        }

        function test_outsideClickCloses() {
            var combo = makeCombo({ model: ["One", "Two"] })
            var dropDown = openList(combo)
            mouseClick(root, root.width - 5, root.height - 5)
            tryCompare(dropDown, "showing", false)
            compare(combo.currentIndex, 0)
        }

        function test_typingScrollsToFirstMatch() {
            var names = []
            for (var i = 0; i < 26; ++i)
                names.push(String.fromCharCode(65 + i) + "-entry")
            var combo = makeCombo({ model: names, y: 600 })
            var dropDown = openList(combo)
            var list = combo.list
            tryVerify(function() { return list.contentHeight > list.height && list.height > 0 })
            compare(list.contentY, 0)
            keyClick(Qt.Key_M)
            var entryHeight = entries(combo)[0].height
            compare(list.contentY, Math.min(12 * entryHeight, list.contentHeight - list.height))
            var before = list.contentY
            keyClick(Qt.Key_Dollar)
            compare(list.contentY, before)
            keyClick(Qt.Key_C)
            compare(list.contentY, 2 * entryHeight)
            dropDown.close()
        }
    }
}
