import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtGraphicalEffects 1.0
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Styles"
import "../qml/harness"

HarnessRoot {
    id: root

    // The program's own language list, as the application settings page shows it.
    LanguageSortingProxyModel {
        id: languages
        sourceModel: LanguageListModel
    }

    Rectangle {
        id: stage
        color: AppStyle.white
        width: 1024
        height: 800
    }

    Component {
        id: buttonsPage
        Column {
            spacing: 12
            padding: 20
            Row {
                spacing: 12
                PushButton { caption: "Apply" }
                PushButton { caption: "Cancel"; colorScheme: AppStyle.greyScheme }
                PushButton { caption: "Delete"; colorScheme: AppStyle.redScheme }
                PushButton { caption: "Start"; colorScheme: AppStyle.greenScheme }
                PushButton { caption: "Disabled"; enabled: false }
                PushButton { caption: "Small"; smallButton: true }
            }
            Row {
                spacing: 20
                CheckBox { text: "Unchecked" }
                CheckBox { text: "Checked"; checked: true }
                CheckBox { text: "Disabled"; enabled: false; checked: true }
            }
            Row {
                spacing: 20
                Switch { checked: true }
                Switch { checked: false }
                Switch { checked: true; enabled: false }
            }
            RadioButtonsGroup {
                currentIndex: 0
                model: [{ label: "RAID 5", description: "Parity across all disks" },
                        { label: "RAID 1", description: "Mirrored pair" },
                        { label: "RAID 0", description: "Not available", enabled: false }]
            }
            SliderItem { textLeft: "Low"; textRight: "High"; sliderValue: 40 }
            SliderItem { textLeft: "Off"; textRight: "On"; sliderValue: 70; enabled: false }
        }
    }

    Component {
        id: textsPage
        Column {
            spacing: 12
            padding: 20
            width: 600
            Label { width: 560; text: "Label: body text in Lato Regular, wrapped across the width of its box when it runs long enough to need a second line." }
            HeadLabel { text: "HEAD LABEL"; height: 30; width: 200 }
            InfoLabel { text: "Info label (Lato Bold, medium)" }
            TableHeaderLabel { text: "Table header label"; width: 200 }
            HorizontalLine {}
            Row {
                spacing: 20
                LinkItem { text: "Link item" }
                LinkItem { text: "Disabled link"; enabled: false }
            }
            DetailLinkItem { width: 300; title: "Detail link"; description: "Its description below the title." }
            Item {
                width: 300
                height: 40
                Text {
                    id: hinted
                    text: "Text with a hint"
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    HintItem { text: "Hint text" }
                }
            }
            Text {
                text: "Lato Black 26 / Light / Bold demi-bold / Italic"
                font.family: AppFonts.latoBlack
                font.weight: Font.Black
                font.pixelSize: 26
                color: AppStyle.headerTextColor
            }
            Row {
                spacing: 12
                Text { text: "Light"; font.family: AppFonts.latoLight; font.weight: Font.Light; font.pixelSize: 20 }
                Text { text: "Regular"; font.family: AppFonts.latoRegular; font.pixelSize: 20 }
                Text { text: "Bold"; font.family: AppFonts.latoBold; font.weight: Font.DemiBold; font.pixelSize: 20 }
                Text { text: "Italic"; font.family: AppFonts.latoItalic; font.italic: true; font.pixelSize: 20 }
                Text { text: "日本語 简体中文 繁体中文"; font.family: AppFonts.latoRegular; font.pixelSize: 20 }
            }
        }
    }

    Component {
        id: inputsPage
        Column {
            spacing: 12
            padding: 20
            Input { width: 240; placeholderText: "Inactive, placeholder" }
            Input { width: 240; text: "12ab"; validator: RegularExpressionValidator { regularExpression: /[0-9]+/ } }
            Input { width: 240; text: "Disabled"; enabled: false }
            Input { id: focused; width: 240; text: "Active"; Component.onCompleted: forceActiveFocus() }
            InputFormHorizontal { text: "Username"; placeholder: "Computer administrator"; maxLabelWidth: 100 }
            InputFormHorizontal { text: "Password"; echoMode: TextInput.Password; value: "secret"; maxLabelWidth: 100 }
            ManualEditableTextField { text: "Array 1" }
            ManualEditableTextField { text: "Locked name"; locked: true }
            TimePicker { selectedTime: new Date(2000, 0, 1, 13, 45) }
        }
    }

    Component {
        id: menusPage
        Item {
            property alias combo: combo
            property alias menu: menu
            width: 1024
            height: 800
            ComboBox { id: combo; x: 40; y: 30; model: languages; currentIndex: 2 }
            DropDownMenu { id: menu; x: 600; y: 30; text: "Actions"; model: ["Rename", "Check", "Delete"] }
            Column {
                x: 600
                y: 300
                width: 200
                PullDownMenuItem { name: "First"; state: "first" }
                PullDownMenuItem { name: "Middle" }
                PullDownMenuItem { name: "Last"; state: "last" }
            }
            PopupBorders {
                x: 600
                y: 480
                width: 260
                height: 140
                Label { anchors.centerIn: parent; text: "PopupBorders" }
            }
        }
    }

    Component {
        id: focusPage
        Row {
            property var controls: [button, link, check, radio, toggle, combo]
            x: 40
            y: 40
            spacing: 24
            PushButton { id: button; caption: "Apply" }
            LinkItem { id: link; anchors.verticalCenter: parent.verticalCenter; text: "Link" }
            CheckBox { id: check; anchors.verticalCenter: parent.verticalCenter; text: "Check" }
            RadioButton { id: radio; anchors.verticalCenter: parent.verticalCenter; text: "Radio" }
            Switch { id: toggle; anchors.verticalCenter: parent.verticalCenter }
            ComboBox { id: combo; anchors.verticalCenter: parent.verticalCenter; model: ["One", "Two"] }
        }
    }

    Component {
        id: iconsPage
        Flow {
            width: 1000
            spacing: 10
            padding: 12
            Repeater {
                model: TestFiles.fileNames(":/resources/icons")
                Column {
                    width: 112
                    spacing: 4
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        Image {
                            width: 32; height: 32
                            source: "qrc:///resources/icons/" + modelData
                            sourceSize: Qt.size(32, 32)
                            fillMode: Image.PreserveAspectFit
                        }
                        Item {
                            width: 32; height: 32
                            Image {
                                id: tintSource
                                anchors.fill: parent
                                source: "qrc:///resources/icons/" + modelData
                                sourceSize: Qt.size(32, 32)
                                fillMode: Image.PreserveAspectFit
                                visible: false
                            }
                            ColorOverlay { anchors.fill: tintSource; source: tintSource; color: AppStyle.blueRegular }
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideMiddle
                        text: modelData
                        font.family: AppFonts.latoRegular
                        font.pixelSize: 10
                        color: AppStyle.grey30
                    }
                }
            }
        }
    }

    Component {
        id: picturesPage
        Flow {
            property var names: []
            width: 1000
            spacing: 10
            padding: 12
            Repeater {
                model: names
                Column {
                    width: 190
                    spacing: 2
                    Rectangle {
                        width: 190; height: 140
                        color: AppStyle.grey95
                        Image {
                            anchors.fill: parent
                            anchors.margins: 4
                            source: "qrc:///resources/images/" + modelData
                            fillMode: Image.PreserveAspectFit
                            asynchronous: false
                        }
                    }
                    Text {
                        width: parent.width
                        elide: Text.ElideMiddle
                        text: modelData
                        font.family: AppFonts.latoRegular
                        font.pixelSize: 10
                        color: AppStyle.grey30
                    }
                }
            }
        }
    }

    TestCase {
        id: testCase
        name: "Gallery"
        when: windowShown

        property var pageItem: null

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the gallery folder")
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
        }

        function cleanup() {
            if (pageItem)
                pageItem.destroy()
            pageItem = null
            root.resetHarness()
        }

        function show(component, properties) {
            pageItem = component.createObject(stage, properties === undefined ? {} : properties)
            verify(pageItem !== null)
            Frames.waitFor(stage)
            return pageItem
        }

        // Saves a grab of item as <name>.png and checks it holds more than one colour.
        function shoot(item, name) {
            Frames.waitFor(item)
            var image = grabImage(item)
            var colours = {}
            var count = 0
            var stepX = Math.max(1, Math.floor(image.width / 40))
            var stepY = Math.max(1, Math.floor(image.height / 40))
            for (var x = 0; x < image.width; x += stepX)
                for (var y = 0; y < image.height; y += stepY) {
                    var key = String(image.pixel(x, y))
                    if (!colours[key]) {
                        colours[key] = true
                        count += 1
                    }
                }
            verify(count > 1, name + " is blank")
            var path = TestFiles.outputFolder + "/" + name + ".png"
            image.save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        function test_1_controls() {
            show(buttonsPage)
            shoot(stage, "buttons")
            var firstButton = pageItem.children[0].children[0]
            mouseMove(firstButton, 5, 5)
            tryCompare(firstButton, "state", "hovered")
            shoot(stage, "buttons-hovered")
            mouseMove(root, 1000, 790)
        }

        function test_2_texts() {
            show(textsPage)
            shoot(stage, "texts")
        }

        function test_3_inputs() {
            show(inputsPage)
            shoot(stage, "inputs")
        }

        function test_4_menus() {
            var page = show(menusPage)
            shoot(root, "menus-closed")
            mouseClick(page.combo, 5, page.combo.height / 2)
            tryCompare(page.combo.dropDown, "showing", true)
            tryVerify(function() { return page.combo.list.contentHeight > 13 * 39 })
            tryCompare(page.combo.dropDown.internalView, "opacity", 1)
            var column = page.combo.list.contentItem.children[0]
            var shown = []
            for (var i = 0; i < column.children.length; ++i) {
                var entry = column.children[i]
                if (entry.objectName !== "comboEntry")
                    continue
                shown.push(entry.text)
                // Drawn inside the list: the entry no wider than the list, its text in the entry.
                verify(entry.width <= page.combo.list.width, entry.text + " entry " + entry.width
                       + " wide in a list " + page.combo.list.width + " wide")
                verify(entry.label.contentWidth > 0 && entry.label.contentWidth <= entry.width,
                       entry.text + " drawn " + entry.label.contentWidth + " wide")
            }
            var names = []
            for (var row = 0; row < languages.count; ++row)
                names.push(languages.get(row, "languageName"))
            compare(names.length, 13)
            compare(shown, names)
            verify(names.indexOf("") < 0)
            shoot(root, "combobox-languages")
            page.combo.dropDown.close()
            mouseClick(page.menu, 5, page.menu.height / 2)
            tryCompare(page.menu.dropDown, "showing", true)
            shoot(root, "dropdownmenu")
            page.menu.dropDown.close()
        }

        function test_5_datePicker() {
            var picker = Qt.createQmlObject("import \"qrc:/qml/Controls\"; DatePickerPopup { popupX: 100; popupY: 100; monthlyMode: true }", stage)
            picker.open(new Date(2026, 11, 3))
            Frames.waitFor(root)
            shoot(root, "datepicker")
            picker.hidePopup()
            picker.destroy()
        }

        function test_6_deviceMenu() {
            var features = "<SupportMute>1</SupportMute><SupportIdentify>1</SupportIdentify>"
                    + "<SupportLowPowerMode>1</SupportLowPowerMode>"
            TestBackend.reset()
            TestBackend.setAdapters([TestBackend.adapterXml("GALLERY-1", 0, EnumTypes.SubDevice_Nolva_8tarn, features),
                                     TestBackend.adapterXml("GALLERY-2", 1, EnumTypes.SubDevice_Nolva_8tarn, features)])
            verify(AdapterListModel.fetchAll())
            var header = Qt.createQmlObject("import QtQuick 2.15; import \"qrc:/qml/Controls\"; "
                                            + "Rectangle { width: 1024; height: 70; color: \"#DDDDDD\"; "
                                            + "property alias menu: deviceMenu; "
                                            + "HamburgerButton { id: deviceMenu; x: 20; y: 15 } }", stage)
            Frames.waitFor(header)
            var deviceMenu = header.menu
            mouseClick(findChild(deviceMenu, "deviceMenuButton"))
            tryCompare(deviceMenu.menu, "showing", true)
            tryCompare(deviceMenu.menu.internalView, "opacity", 1)
            var repeater = findChild(deviceMenu.menu, "deviceMenuEntries")
            var entry = repeater.itemAt(0)
            mouseMove(entry, entry.width / 2, entry.height / 2)
            tryCompare(deviceMenu.subMenu, "showing", true)
            tryCompare(deviceMenu.subMenu.internalView, "opacity", 1)
            shoot(root, "devicemenu")
            deviceMenu.closeMenus()
            header.destroy()
            TestBackend.reset()
            AdapterListModel.fetchAll()
        }

        function test_7_wizard() {
            root.showWizard(Qt.resolvedUrl("../qml/harness/SlotWizard.qml"), { "tag": "Buttons wizard page" })
            tryVerify(function() { return root.wizardLoader.item !== null })
            shoot(root, "wizard-buttons-page")
        }

        // The focus frame of each control, shown once Tab has moved the focus there; the first
        // control, focused by the program, shows none.
        function test_7b_focusFrames() {
            var page = show(focusPage)
            mouseMove(root, 1000, 790)
            var names = ["button", "link", "checkbox", "radiobutton", "switch", "combobox"]
            page.controls[0].forceActiveFocus()
            verify(!findChild(page.controls[0], "focusFrame").visible)
            for (var i = 1; i < page.controls.length; ++i) {
                keyClick(Qt.Key_Tab)
                var control = page.controls[i]
                verify(control.activeFocus, names[i] + " has the focus")
                verify(findChild(control, "focusFrame").visible, names[i] + " shows it")
                shoot(stage, "focus-" + names[i])
            }
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(page.controls[0].activeFocus)
            verify(findChild(page.controls[0], "focusFrame").visible)
            shoot(stage, "focus-button")
        }

        function test_8_icons() {
            show(iconsPage)
            verify(pageItem.children.length > 40)
            shoot(stage, "icons")
        }

        function test_9_pictures() {
            var names = TestFiles.fileNames(":/resources/images")
            verify(names.length > 0)
            var perPage = 16
            for (var first = 0; first < names.length; first += perPage) {
                show(picturesPage, { names: names.slice(first, first + perPage) })
                shoot(stage, "pictures-" + (first / perPage + 1))
                pageItem.destroy()
                pageItem = null
            }
        }
    }
}
