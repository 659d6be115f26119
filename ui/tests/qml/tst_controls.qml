import QtQuick 2.15
import QtTest 1.2
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Controls/Internal"
import "qrc:/qml/Styles"
import "harness"

HarnessRoot {
    id: root

    Component {
        id: radioGroupComponent
        RadioButtonsGroup {
            x: 20
            y: 20
            model: [{ label: "One", description: "first" },
                    { label: "Two", description: "second", enabled: false },
                    { label: "Three", description: "third" }]
        }
    }
    Component {
        id: switchComponent
        Switch { x: 20; y: 20 }
    }
    Component {
        id: sliderComponent
        SliderItem { x: 20; y: 20; sliderValue: 50; textLeft: "Low"; textRight: "High" }
    }
    Component {
        id: buttonComponent
        PushButton { x: 20; y: 20; caption: "Apply" }
    }
    Component {
        id: delegateComponent
        ComboBoxItemDelegate { x: 20; y: 20; entry: "Entry"; width: 120; height: 40 }
    }
    Component {
        id: inputComponent
        Input {
            x: 20
            y: 20
            width: 200
            validator: RegularExpressionValidator { regularExpression: /[a-z]+/ }
        }
    }
    Component {
        id: editableComponent
        ManualEditableTextField { x: 20; y: 20; text: "Array 1" }
    }
    Component {
        id: timePickerComponent
        TimePicker { x: 20; y: 20 }
    }
    Component {
        id: datePickerComponent
        DatePickerPopup { popupX: 20; popupY: 20 }
    }
    Component {
        id: popupComponent
        Popup {
            popupBody: Rectangle { objectName: "popupBody"; width: 50; height: 50 }
        }
    }

    Component {
        id: elidedLabelComponent
        Item {
            readonly property alias label: elided
            readonly property alias rowArea: area
            x: 20
            y: 20
            width: 300
            height: 40
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
            }
            Label {
                id: elided
                width: 90
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                text: "Consistency check and fix"
            }
        }
    }

    SignalSpy { id: spy }
    SignalSpy { id: secondSpy }

    TestCase {
        id: testCase
        name: "Controls"
        when: windowShown

        function init() {
            root.resetHarness()
            spy.signalName = ""
            spy.target = null
            spy.clear()
            secondSpy.signalName = ""
            secondSpy.target = null
            secondSpy.clear()
        }

        function make(component, properties) {
            var item = createTemporaryObject(component, root, properties === undefined ? {} : properties)
            verify(item !== null)
            Frames.waitFor(item)
            return item
        }

        function watch(target, signalName) {
            spy.signalName = ""
            spy.target = target
            spy.signalName = signalName
            spy.clear()
        }

        function test_radioButtonsGroup() {
            var group = make(radioGroupComponent)
            compare(group.implicitHeight, 3 * 32 - 4)
            watch(group, "itemSelected")
            var buttons = findChildren(group, "RadioButton")
            for (var i = 0; i < buttons.length; ++i)
                verify(!buttons[i].checked)
            mouseClick(buttons[2], 8, buttons[2].height / 2)
            compare(group.currentIndex, 2)
            compare(group.currentText, "Three")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 2)
            verify(buttons[2].checked)
            verify(!buttons[1].parent.enabled)
            compare(buttons[1].parent.opacity, 0.5)
            group.currentIndex = 0
            verify(buttons[0].checked)
            verify(!buttons[2].checked)
        }

        function findChildren(item, typeName) {
            var found = []
            var pending = [item]
            while (pending.length > 0) {
                var next = pending.shift()
                for (var i = 0; i < next.children.length; ++i) {
                    var child = next.children[i]
                    if (String(child).indexOf(typeName) === 0)
                        found.push(child)
                    pending.push(child)
                }
            }
            return found
        }

        function test_switchReportsOnlyUserChanges() {
            var control = make(switchComponent)
            watch(control, "userCheckedChanged")
            control.checked = true
            control.checked = false
            compare(spy.count, 0)
            mouseClick(control)
            verify(control.checked)
            compare(spy.count, 1)
            // A second press while the knob still slides toggles back.
            mouseClick(control)
            verify(!control.checked)
            compare(spy.count, 2)
            control.checked = true
            compare(spy.count, 2)
        }

        // Space with the keyboard focus is a user's change too.
        function test_switchSpaceIsAUserChange() {
            var control = make(switchComponent)
            watch(control, "userCheckedChanged")
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(control.checked)
            compare(spy.count, 1)
            keyClick(Qt.Key_Space)
            verify(!control.checked)
            compare(spy.count, 2)
        }

        function test_sliderReportsOnlyChangedReleases() {
            var item = make(sliderComponent)
            var slider = item.slider
            watch(item, "userValueChanged")
            secondSpy.signalName = ""
            secondSpy.target = item
            secondSpy.signalName = "valueChanged"
            secondSpy.clear()
            var handleX = slider.width * 0.5
            var y = slider.height / 2
            mousePress(slider, handleX, y)
            mouseMove(slider, handleX + 40, y)
            mouseMove(slider, handleX, y)
            mouseRelease(slider, handleX, y)
            compare(item.sliderValue, 50)
            compare(spy.count, 0)

            mousePress(slider, handleX, y)
            mouseMove(slider, handleX + 40, y)
            compare(item.sliderValue, 50)
            mouseRelease(slider, handleX + 40, y)
            verify(item.sliderValue > 50)
            compare(spy.count, 1)
            compare(secondSpy.count, 1)

            item.sliderValue = 10
            compare(spy.count, 1)
            compare(secondSpy.count, 2)
        }

        // By keyboard: an arrow key moves the slider one step, and its release reports the change
        // as a mouse release does.
        function test_sliderByKeys() {
            var item = make(sliderComponent)
            watch(item, "userValueChanged")
            item.slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(item.sliderValue, 51)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 51)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(item.sliderValue, 49)
            compare(spy.count, 3)
            keyClick(Qt.Key_Up)
            compare(spy.count, 3, "only Left and Right move it")
        }

        function test_sliderWheel_data() {
            return [ { tag: "swallowed", enabled: false }, { tag: "enabled", enabled: true } ]
        }

        function test_sliderWheel(data) {
            var item = make(sliderComponent, { wheelEnabled: data.enabled })
            mouseWheel(item.slider, item.slider.width / 2, item.slider.height / 2, 0, 120)
            compare(item.sliderValue !== 50, data.enabled)
        }

        function test_pushButtonStates() {
            var button = make(buttonComponent)
            compare(button.height, 41)
            compare(button.state, "static")
            compare(button.color, AppStyle.blueRegular)
            mouseMove(button, 5, 5)
            tryCompare(button, "state", "hovered")
            mousePress(button, 5, 5)
            compare(button.state, "pressed")
            compare(button.color, AppStyle.bluePressed)
            mouseRelease(button, 5, 5)
            button.enabled = false
            compare(button.state, "disabled")
            compare(button.color, AppStyle.blueDisabled)
            button.smallButton = true
            compare(button.height, 34)
            compare(button.width, button.label.implicitWidth + 28)
        }

        // An elided label shows its whole text in a tooltip while the mouse rests on it; once it
        // shows its whole text it leaves the hover to the row beneath it.
        function test_elidedLabelShowsWholeText() {
            var row = make(elidedLabelComponent)
            var label = row.label
            verify(label.truncated)
            var tip = findChild(label, "textToolTip")
            verify(tip !== null)
            verify(tip.active)
            compare(tip.text, "Consistency check and fix")
            mouseMove(label, 10, label.height / 2)
            tryCompare(LayoutProbe, "toolTipText", "Consistency check and fix")
            mouseMove(row, 250, 20)
            tryCompare(LayoutProbe, "toolTipText", "")
            verify(row.rowArea.containsMouse)
            label.width = 280
            verify(!label.truncated)
            verify(!tip.active)
            mouseMove(label, 10, label.height / 2)
            verify(row.rowArea.containsMouse)
        }

        function test_comboBoxItemDelegateStates() {
            var entry = make(delegateComponent, { selected: true })
            compare(entry.state, "selected")
            compare(entry.label.color, AppStyle.white)
            mouseMove(entry, 10, 10)
            tryCompare(entry, "state", "hovered")
            entry.enabled = false
            compare(entry.state, "disabled")
            mouseMove(root, 500, 500)
            entry.enabled = true
            tryCompare(entry, "state", "selected")
            entry.selected = false
            compare(entry.state, "regular")
            compare(entry.lefPadding, 10)
        }

        function test_inputShowsErrorWithoutFocus() {
            var input = make(inputComponent)
            input.text = "abc"
            compare(input.state, "inactive")
            input.text = "123"
            verify(!input.activeFocus)
            compare(input.state, "error")
            compare(input.borderColor, AppStyle.redRegular)
            input.forceActiveFocus()
            input.text = "abc"
            compare(input.state, "active")
            input.redHighlight = true
            compare(input.state, "error")
            input.enabled = false
            compare(input.state, "disabled")
        }

        function editButtonOf(field) {
            return field.children[1]
        }

        function test_manualEditDiscardedOnFocusLoss() {
            var field = make(editableComponent)
            watch(field, "accepted")
            var button = editButtonOf(field)
            verify(field.textField.readOnly)
            mouseClick(button)
            verify(field.textField.activeFocus)
            verify(!field.textField.readOnly)
            field.textField.text = "Renamed"
            mouseClick(root, 600, 600)
            root.forceActiveFocus()
            tryCompare(field.textField, "activeFocus", false)
            compare(field.text, "Array 1")
            compare(field.textField.text, "Array 1")
            compare(spy.count, 0)
        }

        function test_manualEditCommits_data() {
            return [ { tag: "Enter" }, { tag: "edit button" } ]
        }

        function test_manualEditCommits(data) {
            var field = make(editableComponent)
            watch(field, "accepted")
            var button = editButtonOf(field)
            mouseClick(button)
            field.textField.selectAll()
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_E)
            keyClick(Qt.Key_W)
            if (data.tag === "Enter")
                keyClick(Qt.Key_Return)
            else
                mouseClick(button)
            compare(field.text, "new")
            compare(spy.count, 1)
            verify(!field.textField.activeFocus)
            compare(field.textField.text, "new")
        }

        function test_manualEditRejectsRefusedText() {
            var field = make(editableComponent)
            field.validator = Qt.createQmlObject(
                        "import QtQuick 2.15; RegularExpressionValidator { regularExpression: /[A-Za-z ]+/ }",
                        field)
            watch(field, "rejected")
            secondSpy.signalName = ""
            secondSpy.target = field
            secondSpy.signalName = "accepted"
            var button = editButtonOf(field)
            mouseClick(button)
            field.textField.text = "12"
            mouseClick(button)
            compare(spy.count, 1)
            compare(secondSpy.count, 0)
            compare(field.text, "Array 1")
        }

        function test_timePickerList() {
            var picker = make(timePickerComponent)
            compare(picker.timeList.length, 96)
            compare(picker.timeList[0].getHours(), 0)
            compare(picker.timeList[0].getMinutes(), 0)
            compare(picker.timeList[95].getHours(), 23)
            compare(picker.timeList[95].getMinutes(), 45)
            mouseClick(picker)
            verify(picker.listShowing)
            verify(root.popupLoader.item !== null)
            mouseClick(root, 900, 700)
            tryCompare(picker, "listShowing", false)
        }

        function test_datePickerAvailability_data() {
            var today = new Date()
            var otherMonth = new Date(today.getFullYear(), today.getMonth() + 1, Math.min(today.getDate(), 28))
            var sameDayOtherMonth = new Date(today.getFullYear(), today.getMonth() - 1, today.getDate())
            return [
                { tag: "monthly, 28th", monthly: true, locked: false, day: new Date(2025, 0, 28), available: true },
                { tag: "monthly, 29th", monthly: true, locked: false, day: new Date(2025, 0, 29), available: false },
                { tag: "monthly, 31st", monthly: true, locked: false, day: new Date(2025, 0, 31), available: false },
                { tag: "not monthly, 31st", monthly: false, locked: false, day: new Date(2025, 0, 31), available: true },
                { tag: "locked, today", monthly: false, locked: true, day: today, available: false },
                { tag: "locked, other month", monthly: false, locked: true, day: otherMonth, available: true },
                { tag: "locked, same day of another month", monthly: false, locked: true,
                  day: sameDayOtherMonth, available: sameDayOtherMonth.getDate() === today.getDate()
                                                     ? true : true }
            ]
        }

        function test_datePickerAvailability(data) {
            var picker = make(datePickerComponent, { monthlyMode: data.monthly, currentDateLocked: data.locked })
            watch(picker, "clicked")
            compare(picker.isAvailable(data.day), data.available)
            compare(picker.choose(data.day, false), data.available)
            compare(spy.count, data.available ? 1 : 0)
        }

        function test_popupUsesThePopupSlotAtOnce() {
            var popup = make(popupComponent)
            root.popupLoader.showPopup(Qt.resolvedUrl("harness/SlotWizard.qml"), {})
            var queuedUrl = Qt.resolvedUrl("harness/SlotWizard.qml")
            root.popupLoader.queue.push({ "url": queuedUrl, "props": {} })
            popup.showPopup()
            verify(popup.showing)
            verify(root.popupLoader.item !== null)
            compare(root.popupLoader.item.children[2].item.objectName, "popupBody")
            compare(root.callsNamed("popupLoader.showPopup").length, 1)

            popup.hidePopup()
            verify(!popup.showing)
            compare(root.callsNamed("popupLoader.closePopup").length, 1)
            compare(root.popupLoader.source, queuedUrl)
        }

        function test_popupSubstrateClickReportsFocusLost() {
            var popup = make(popupComponent)
            watch(popup, "focusLost")
            popup.showPopup()
            mouseClick(root, 600, 600)
            compare(spy.count, 1)
            popup.hidePopup()
        }
    }
}
