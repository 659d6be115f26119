import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Texts"
import "ViewSettings"
import "Utils/ListRules.js" as ListRules

// "Device settings" of the current adapter. Every change is sent at once as one AdapterConfig
// that carries the change and every other value as the page read it from the adapter (a slider
// shows a speed outside its range at its nearest end, but sends the speed as read); the page is
// locked from the start of a change until applyDelay after the command was sent, and when the
// command finishes every control shows the adapter's values again, so a refused change shows the
// old value. On one of twins that nothing tells apart the device layer carries out a new name
// alone: the page offers nothing else there and says why. On an enclosure held through a read
// that failed it carries out nothing but the alarm's mute: the page offers that alone and says
// that the enclosure cannot be read now.
ScrollablePage {
    id: page

    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool is2tarn: ViewSettings.is2tarnDevice
    readonly property bool performanceControl: adapter !== null && adapter.supportPerformanceControl
    // One of twins that nothing tells apart: only the name can be changed (it tells them apart).
    readonly property bool alike: adapter !== null && adapter.alike
    // Held through a read that failed: nothing but the alarm's mute can be done.
    readonly property bool held: adapter !== null && adapter.held
    // Whether the controls that send anything but the name take changes.
    readonly property bool othersEnabled: !locked && !alike && !held
    property int applyDelay: 100
    // False in tests: the configuration dialog shows no platform dialog; tests answer it
    // through its accept() and cancel().
    property bool fileDialogsInteractive: true
    // The control that started the pending change; "Please wait..." shows beside it.
    property string lockOrigin: ""
    locked: state === "locked"
    readonly property var alarmHelper: typeof adapterBuzzerRingStatusDetectionHelper !== "undefined"
                                       ? adapterBuzzerRingStatusDetectionHelper : null

    readonly property alias configCommand: config
    readonly property alias configLoader: configurationDialogLoader
    property string configurationDialogMode: ""

    readonly property string adapterInfoUrl: "qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml"
    readonly property string slidersWarningUrl: "qrc:///qml/Wizards/AdapterSettings/NotOptimalSlidersSetting.qml"
    readonly property string smartWarningUrl: "qrc:///qml/Wizards/AdapterSettings/SMARTPollingReducePerformanceWarning.qml"
    readonly property string configurationDialogUrl: "qrc:///qml/Wizards/AdapterSettings/ConfigurationFileDialog.qml"

    readonly property var sliders: [initSlider, syncSlider, rebuildSlider, migrateSlider, diskCheckSlider]
    // The AdapterConfig property each slider sends, in the order of `sliders`.
    readonly property var speedProperties: ["initSpeed", "syncSpeed", "rebuildSpeed", "migrateSpeed",
                                            "diskCheckSpeed"]

    // Changes of any adapter value the controls show.
    readonly property string adapterValues: adapter
                                            ? [adapter.serial, adapter.alias, adapter.initSpeed, adapter.syncSpeed,
                                               adapter.rebuildSpeed, adapter.migrateSpeed, adapter.diskCheckSpeed,
                                               adapter.smartPoll, adapter.autoRebuild, adapter.alarmStatus].join("|")
                                            : ""
    onAdapterValuesChanged: syncControls()

    function syncControls() {
        aliasField.text = adapter ? adapter.alias : "";
        config.alias = adapter ? adapter.alias : "";
        for (var i = 0; i < sliders.length; ++i) {
            var speed = adapter ? adapter[speedProperties[i]] : 1;
            sliders[i].sliderValue = speed;
            config[speedProperties[i]] = speed;
        }
        smartSwitch.checked = adapter ? adapter.smartPoll : false;
        autoRebuildSwitch.checked = adapter ? adapter.autoRebuild : false;
        alarmSwitch.checked = adapter ? adapter.alarmStatus : false;
    }

    function lock(origin) {
        lockOrigin = origin;
        unlockTimer.stop();
        state = "locked";
    }

    function unlock() {
        state = "unlocked";
        lockOrigin = "";
    }

    function unlockLater() {
        unlockTimer.restart();
    }

    function apply(origin) {
        lock(origin);
        sendTimer.callback = function () {
            App.execCommand(config);
            page.unlockLater();
        };
        sendTimer.restart();
    }

    // A user's move of the slider at `index` of `sliders`, named origin.
    function sliderMoved(index, origin) {
        config[speedProperties[index]] = Math.round(sliders[index].sliderValue);
        var values = sliders.map(function (slider) { return slider.sliderValue; });
        if (ListRules.allSlidersHigh(values)) {
            showWizard(slidersWarningUrl, {
                           "applyChangesCallback": function () { page.apply(origin); }
                       });
        } else {
            apply(origin);
        }
    }

    function smartToggled() {
        if (!smartSwitch.checked) {
            apply("smart");
            return;
        }
        showWizard(smartWarningUrl, {
                       "applyChangesCallback": function () { page.apply("smart"); },
                       "discardChangesCallback": function () {
                           smartSwitch.checked = page.adapter ? page.adapter.smartPoll : false;
                       }
                   });
    }

    function restoreDefaults() {
        lock("defaults");
        sendTimer.callback = function () {
            if (saveRestore.restoreDefaultSettings())
                AdapterListModel.extendCurrentItem();
            page.unlockLater();
        };
        sendTimer.restart();
    }

    function openConfigurationDialog(mode) {
        configurationDialogMode = mode;
        lock("saveRestore");
        configurationDialogLoader.setSource(configurationDialogUrl, {
                                                "loader": configurationDialogLoader,
                                                "adapter": adapter ? adapter.subDeviceDescription : "",
                                                "saveRestoreSettingsManager": saveRestore,
                                                "interactive": fileDialogsInteractive
                                            });
        if (!configurationDialogLoader.item) {
            unlock();
            return;
        }
        if (mode === "save")
            configurationDialogLoader.item.saveConfig();
        else
            configurationDialogLoader.item.loadConfig();
    }

    function configurationDialogUnloaded() {
        if (configurationDialogMode === "save")
            unlock();
        else if (!saveRestore.applying)
            unlockLater();
        configurationDialogMode = "";
    }

    function muteAlarm() {
        if (alarmHelper)
            alarmHelper.muteAlarm();
    }

    // The room between the sidebar's divider and the content, as on the overview.
    readonly property real leftMargin: 20

    bodyWidth: Math.max(grid.width + leftMargin, 600)
    bodyHeight: grid.implicitHeight
    state: "unlocked"
    states: [
        State { name: "unlocked" },
        State { name: "locked" }
    ]

    Component.onCompleted: syncControls()

    SettingsManager {
        id: settings
    }

    SaveRestoreSettingsManager {
        id: saveRestore
        onApplyingChanged: {
            if (applying)
                page.lock(page.lockOrigin !== "" ? page.lockOrigin : "saveRestore");
            else
                page.unlockLater();
        }
    }

    // The alias and the speeds are set by syncControls and by the user's change of their control.
    AdapterConfig {
        id: config
        serialNo: page.adapter ? page.adapter.serial : ""
        autoRebuild: autoRebuildSwitch.checked
        smartPoll: smartSwitch.checked
        // A kind without the audible alarm gets its alarm back as it is.
        alarmOn: page.adapter === null ? false
                                       : page.adapter.supportAudibleAlarm ? alarmSwitch.checked
                                                                          : page.adapter.alarmStatus
        onSuccess: {
            if (!NotificationReceiver.fetchAllEvents())
                AdapterListModel.extendCurrentItem();
        }
        onFinished: page.syncControls()
    }

    // Runs `callback` applyDelay after the change was started.
    Timer {
        id: sendTimer
        property var callback: null
        interval: page.applyDelay
        onTriggered: callback()
    }

    Timer {
        id: unlockTimer
        interval: page.applyDelay
        onTriggered: page.unlock()
    }

    Loader {
        id: configurationDialogLoader
        onStatusChanged: {
            if (status === Loader.Null && page.configurationDialogMode !== "")
                page.configurationDialogUnloaded();
        }
    }

    Component {
        id: waitLabelComponent
        Text {
            text: qsTr("Please wait...")
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey60
        }
    }

    // "Please wait..." beside the control that started the pending change (its parent), 20 pixels
    // to its right: it lies outside the grid's layout, so that no column widens, no text wraps
    // anew and no control moves when it comes and goes.
    component WaitBeside: Loader {
        property string origin
        objectName: "settingsWait_" + origin
        x: parent.width + 20
        anchors.verticalCenter: parent.verticalCenter
        active: page.locked && page.lockOrigin === origin
        sourceComponent: waitLabelComponent
    }

    GridLayout {
        id: grid

        x: page.leftMargin
        width: implicitWidth
        columns: 3
        rowSpacing: 20
        columnSpacing: 20

        // On one of twins that nothing tells apart: why only the name can be changed, and how a name
        // of its own ends that; on a kind without a name of its own, that nothing can be changed
        // until one is detached. On a held enclosure: that it cannot be read now and nothing is
        // done on it until it can. It wraps in the grid's width and never widens it.
        Row {
            id: alikeNote
            objectName: "settingsAlikeNote"
            Layout.row: 0
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            visible: page.alike || page.held
            spacing: 10

            Image {
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: AppStyle.notifWarningIcon
            }
            Text {
                objectName: "settingsAlikeText"
                width: alikeNote.width - 30
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                color: AppStyle.grey13
                text: page.held ? SharedTexts.cannotBeReadNow()
                      : page.adapter !== null && page.adapter.supportAlias
                      ? qsTr("Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.")
                      : qsTr("Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.")
            }
        }

        // Device name
        Text {
            Layout.row: 1
            Layout.column: 0
            Layout.minimumWidth: 120
            text: qsTr("Device Name")
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
        Input {
            id: aliasField
            objectName: "settingsAlias"
            Layout.row: 1
            Layout.column: 1
            Layout.preferredWidth: 300
            enabled: !page.locked && !page.held && page.adapter !== null && page.adapter.supportAlias
            maximumLength: 19
            validator: RegExpValidator { regExp: ListRules.aliasPattern }
            placeholderText: text === "" && page.adapter ? page.adapter.subDeviceDescription : ""
            onAccepted: {
                config.alias = text;
                page.apply("alias");
            }

            WaitBeside {
                origin: "alias"
            }
        }

        // Performance
        PageSubHeaderItem {
            objectName: "settingsPerformanceHeader"
            Layout.row: 2
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            text: page.is2tarn ? "" : qsTr("PERFORMANCE")
            details: qsTr("Device details")
            onDetailsClicked: showWizard(page.adapterInfoUrl, {})
        }

        // The guide and the "Restore defaults" link share the grid's whole width and never widen
        // it: the guide wraps in what the link leaves.
        Item {
            objectName: "settingsGuideRow"
            Layout.row: 3
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            implicitHeight: Math.max(guideText.implicitHeight, restoreLink.implicitHeight)
            visible: page.performanceControl

            Label {
                id: guideText
                objectName: "settingsGuide"
                width: parent.width - restoreLink.width - 20
                text: qsTr("Move the slider to assign the CPU level. A higher CPU level can result in slower performance.")
            }
            LinkItem {
                id: restoreLink
                objectName: "settingsRestoreDefaults"
                anchors.right: parent.right
                enabled: page.othersEnabled
                text: qsTr("Restore defaults")
                onClicked: page.restoreDefaults()
            }
            // A link takes its colours as its children: this one stands beside it.
            WaitBeside {
                parent: restoreLink
                origin: "defaults"
            }
        }

        Repeater {
            id: sliderRows
            model: [
                { "name": "init", "label": qsTr("Initialization") },
                { "name": "sync", "label": qsTr("Synchronization") },
                { "name": "rebuild", "label": qsTr("Rebuild") },
                { "name": "migrate", "label": qsTr("Upgrade") },
                { "name": "diskCheck", "label": qsTr("Disk check") }
            ]
            delegate: Text {
                Layout.row: 4 + index
                Layout.column: 0
                visible: page.performanceControl
                text: modelData.label
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                color: AppStyle.grey13
            }
        }

        SliderItem {
            id: initSlider
            objectName: "settingsSlider_init"
            Layout.row: 4
            Layout.column: 1
            visible: page.performanceControl
            enabled: page.othersEnabled
            textLeft: qsTr("Low")
            textRight: qsTr("High")
            sliderMinimumValue: 1
            sliderMaximumValue: 250
            onUserValueChanged: page.sliderMoved(0, "init")

            WaitBeside {
                origin: "init"
            }
        }
        SliderItem {
            id: syncSlider
            objectName: "settingsSlider_sync"
            Layout.row: 5
            Layout.column: 1
            visible: page.performanceControl
            enabled: page.othersEnabled
            textLeft: qsTr("Low")
            textRight: qsTr("High")
            sliderMinimumValue: 1
            sliderMaximumValue: 250
            onUserValueChanged: page.sliderMoved(1, "sync")

            WaitBeside {
                origin: "sync"
            }
        }
        SliderItem {
            id: rebuildSlider
            objectName: "settingsSlider_rebuild"
            Layout.row: 6
            Layout.column: 1
            visible: page.performanceControl
            enabled: page.othersEnabled
            textLeft: qsTr("Low")
            textRight: qsTr("High")
            sliderMinimumValue: 1
            sliderMaximumValue: 250
            onUserValueChanged: page.sliderMoved(2, "rebuild")

            WaitBeside {
                origin: "rebuild"
            }
        }
        SliderItem {
            id: migrateSlider
            objectName: "settingsSlider_migrate"
            Layout.row: 7
            Layout.column: 1
            visible: page.performanceControl
            enabled: page.othersEnabled
            textLeft: qsTr("Low")
            textRight: qsTr("High")
            sliderMinimumValue: 1
            sliderMaximumValue: 250
            onUserValueChanged: page.sliderMoved(3, "migrate")

            WaitBeside {
                origin: "migrate"
            }
        }
        SliderItem {
            id: diskCheckSlider
            objectName: "settingsSlider_diskCheck"
            Layout.row: 8
            Layout.column: 1
            visible: page.performanceControl
            enabled: page.othersEnabled
            textLeft: qsTr("Low")
            textRight: qsTr("High")
            sliderMinimumValue: 1
            sliderMaximumValue: 250
            onUserValueChanged: page.sliderMoved(4, "diskCheck")

            WaitBeside {
                origin: "diskCheck"
            }
        }


        // SMART polling, automatic rebuild, alarm
        Text {
            Layout.row: 10
            Layout.column: 0
            visible: !page.is2tarn
            text: qsTr("Poll SMART status")
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
        Switch {
            id: smartSwitch
            objectName: "settingsSmartPoll"
            Layout.row: 10
            Layout.column: 1
            visible: !page.is2tarn
            enabled: page.othersEnabled && page.adapter !== null && page.adapter.supportSMARTStatus
            onUserCheckedChanged: page.smartToggled()

            WaitBeside {
                origin: "smart"
            }
        }

        Text {
            Layout.row: 11
            Layout.column: 0
            visible: !page.is2tarn
            text: qsTr("Auto rebuild")
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
        Switch {
            id: autoRebuildSwitch
            objectName: "settingsAutoRebuild"
            Layout.row: 11
            Layout.column: 1
            visible: !page.is2tarn
            enabled: page.othersEnabled && page.adapter !== null && page.adapter.supportAutoRebuild
            onUserCheckedChanged: page.apply("autoRebuild")

            WaitBeside {
                origin: "autoRebuild"
            }
        }

        Text {
            Layout.row: 12
            Layout.column: 0
            visible: !page.is2tarn
            text: qsTr("Audible alarm")
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
        Item {
            Layout.row: 12
            Layout.column: 1
            visible: !page.is2tarn
            implicitWidth: alarmRow.implicitWidth
            implicitHeight: alarmRow.implicitHeight

            Row {
                id: alarmRow
                spacing: 90

                Switch {
                    id: alarmSwitch
                    objectName: "settingsAlarm"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: page.othersEnabled && page.adapter !== null && page.adapter.supportAudibleAlarm
                    onUserCheckedChanged: page.apply("alarm")
                }
                LinkItem {
                    objectName: "settingsMuteAlarm"
                    anchors.verticalCenter: parent.verticalCenter
                    // A sounding alarm can always be muted; a held enclosure's switch is not read.
                    visible: page.alarmHelper !== null && page.alarmHelper.buzzerRingingNow
                             && (alarmSwitch.checked || page.held)
                    text: qsTr("Mute alarm")
                    onClicked: page.muteAlarm()
                }
            }

            WaitBeside {
                origin: "alarm"
            }
        }

        // Settings backup
        Text {
            Layout.row: 14
            Layout.column: 0
            visible: !page.is2tarn
            text: qsTr("Save device settings")
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
        Item {
            Layout.row: 14
            Layout.column: 1
            visible: !page.is2tarn
            implicitWidth: saveRow.implicitWidth
            implicitHeight: saveRow.implicitHeight

            Row {
                id: saveRow
                spacing: 20

                Switch {
                    id: saveSettingsSwitch
                    objectName: "settingsSaveSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: settings.restoreAdapterConfigEnabled && page.performanceControl
                    enabled: !page.locked && page.performanceControl
                    onUserCheckedChanged: {
                        settings.restoreAdapterConfigEnabled = checked;
                        checked = Qt.binding(function () {
                            return settings.restoreAdapterConfigEnabled && page.performanceControl;
                        });
                    }
                }
                PushButton {
                    objectName: "settingsSaveToFile"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: saveSettingsSwitch.checked
                    enabled: !page.locked && !page.held
                    smallButton: true
                    caption: qsTr("Save to file")
                    onClicked: page.openConfigurationDialog("save")
                }
                PushButton {
                    objectName: "settingsRestore"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: saveSettingsSwitch.checked
                    enabled: page.othersEnabled
                    smallButton: true
                    colorScheme: AppStyle.greyScheme
                    caption: qsTr("Restore")
                    onClicked: page.openConfigurationDialog("restore")
                }
            }

            WaitBeside {
                origin: "saveRestore"
            }
        }

        LinkItem {
            objectName: "settingsRegister"
            Layout.row: 15
            Layout.column: 0
            Layout.columnSpan: 3
            text: qsTr("Register your device")
            onClicked: Qt.openUrlExternally(AppStyle.productRegistrationUrl)
        }
    }
}
