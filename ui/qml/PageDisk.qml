import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/ListRules.js" as ListRules

// The page of one physical disk: the actions that fit its role ("Actions") and its properties
// ("Details"). Works on the disk list's current item; modelIndex, when given, makes that row
// current on completion.
ScrollablePage {
    id: page

    property int modelIndex: -1
    readonly property var currentPDItem: PDListModel.currentItem
    readonly property string role: ListRules.diskRole(currentPDItem)
    readonly property var roleActions: ListRules.actionsForRole(role)
    readonly property bool actionFeaturesSupported: currentPDItem !== null
                                                    && (currentPDItem.supportMediaPatrol
                                                        || currentPDItem.supportMigration
                                                        || currentPDItem.supportSpare)

    // The permission flags: the helper's while "ready", none while a command runs.
    readonly property bool ready: state === "ready"
    readonly property bool mediaPatrolAllowed: ready && manageHelper.canRunMediaPatrol
    readonly property bool freeAllowed: ready && manageHelper.canRunFreePD
    readonly property bool migrationAllowed: ready && manageHelper.canRunMigration
    readonly property bool spareAllowed: ready && manageHelper.canRunSparePD

    // The checked action ("" for none) and the choices of its drop-downs (-1 for none).
    property string selectedAction: ""
    property int arrayChoice: -1
    property string arrayChoiceName: ""
    property int spareChoice: -1
    // Rebuilt by rebuildSpareEntries(): [{id, global, name}] and the number of array entries.
    property var spareEntries: []
    property int availableArrayCount: 0

    readonly property string addGlobalSpareToArrayWizardUrl: "qrc:///qml/Wizards/AddGlobalSpareToArray/AddGlobalSpareToArrayWizard.qml"
    readonly property string removeDiskAsSpareWizardUrl: "qrc:///qml/Wizards/RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml"
    readonly property string unableToPerformDiskCheckWarningUrl: "qrc:///qml/Wizards/Warnings/UnableToPerformDiskCheckWarning.qml"

    readonly property bool addToArrayEnabled: migrationAllowed && migrationTargets.count > 0
    readonly property bool addToArrayChoiceShown: selectedAction === "addToArray"
                                                  && migrationTargets.count > 0
                                                  && PackageVDListModel.count > 1
    readonly property bool addSpareEnabled: spareAllowed && availableArrayCount > 0
    readonly property bool addSpareChoiceShown: selectedAction === "addSpare" && availableArrayCount > 0
                                                && PackageVDListModel.count > 1

    function actionEnabled(action) {
        switch (action) {
        case "mediaPatrol":
        case "checkDisk":
            return mediaPatrolAllowed;
        case "addToArray":
            return addToArrayEnabled;
        case "addSpare":
            return addSpareEnabled;
        case "removeSpare":
        case "removeGlobalSpare":
            return freeAllowed;
        }
        return false;
    }

    function actionText(action) {
        switch (action) {
        case "mediaPatrol":
            return qsTr("Run disk check");
        case "checkDisk":
            return qsTr("Check disk");
        case "addToArray":
            return qsTr("Add to array");
        case "addSpare":
            return qsTr("Add spare");
        case "removeSpare":
            return qsTr("Remove as spare");
        case "removeGlobalSpare":
            return qsTr("Remove as global spare");
        }
        return "";
    }

    // Whether Apply would act now.
    readonly property bool canApply: {
        if (selectedAction === "" || !actionEnabled(selectedAction))
            return false;
        if (selectedAction === "addToArray")
            return arrayChoice >= 0;
        if (selectedAction === "addSpare")
            return spareChoice >= 0;
        return true;
    }

    function selectAction(action) {
        selectedAction = action;
        if (action === "addToArray")
            chooseArray(ListRules.initialChoice(migrationTargets.count, PackageVDListModel.count));
        else if (action === "addSpare") {
            rebuildSpareEntries();
            spareChoice = ListRules.initialChoice(availableArrayCount, PackageVDListModel.count);
        }
    }

    function chooseArray(index) {
        var target = index >= 0 && index < migrationTargets.count ? migrationTargets.get(index) : null;
        if (!target || !currentPDItem) {
            arrayChoice = -1;
            arrayChoiceName = "";
            migrateCommand.packageVDID = -1;
            migrateCommand.raid = EnumTypes.RAID_Undefined;
            migrateCommand.disks = [];
            return;
        }
        arrayChoice = index;
        arrayChoiceName = target.name;
        migrateCommand.packageVDID = target.id;
        migrateCommand.raid = target.raid;
        var disks = [];
        for (var i = 0; i < target.disks.length; ++i)
            disks.push(target.disks[i]);
        disks.push(currentPDItem.id);
        migrateCommand.disks = disks;
    }

    function rebuildSpareEntries() {
        var arrays = [];
        for (var i = 0; i < spareTargets.count; ++i) {
            var row = spareTargets.get(i);
            arrays.push({ "id": row.id, "name": row.name, "disks": row.disks });
        }
        var built = ListRules.spareEntries(arrays, function (disks) {
            return PDListModel.currentItem === null || PDListModel.isCurrentPDAvailableAsSpare(disks);
        }, PackageVDListModel.count, currentPDItem ? currentPDItem.id : -1, qsTr("Global spare"));
        spareEntries = built.entries;
        availableArrayCount = built.availableArrayCount;
        if (spareChoice >= spareEntries.length)
            spareChoice = -1;
    }

    function execute(command) {
        selectedAction = "";
        App.execCommand(command);
    }

    function apply() {
        if (!canApply)
            return;
        switch (selectedAction) {
        case "mediaPatrol":
            execute(mediaPatrolCommand);
            break;
        case "addToArray":
            if (role === "globalSpare") {
                showWizard(addGlobalSpareToArrayWizardUrl, {
                               "modelIndex": modelIndex,
                               "callback": function () { page.execute(migrateCommand); }
                           });
            } else {
                execute(migrateCommand);
            }
            break;
        case "addSpare":
            if (spareChoice < 0 || spareChoice >= spareEntries.length) {
                LogUI.warn("Can't start spare command: currentIndex is invalid");
                return;
            }
            var entry = spareEntries[spareChoice];
            if (entry.global) {
                execute(sparePDCommand);
            } else {
                dedicatedSpareCommand.packageVDID = entry.id;
                execute(dedicatedSpareCommand);
            }
            break;
        case "removeSpare":
        case "removeGlobalSpare":
            showWizard(removeDiskAsSpareWizardUrl, {
                           "modelIndex": modelIndex,
                           "callback": function () { page.execute(freePDCommand); }
                       });
            break;
        }
    }

    function openSidebarPage(name) {
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar[name](modelIndex);
    }

    // The room between the sidebar's divider and the content, as on the overview.
    readonly property real leftMargin: 20

    bodyWidth: Math.max(content.implicitWidth + leftMargin, 600)
    bodyHeight: content.implicitHeight
    state: "ready"
    states: [
        State { name: "ready" },
        State { name: "waitingCommandAnswer" }
    ]

    Component.onCompleted: {
        if (modelIndex !== -1)
            PDListModel.extendItem(modelIndex);
        tabs.currentIndex = actionFeaturesSupported ? 0 : 1;
        rebuildSpareEntries();
    }

    PDItemManageFunctionHelper {
        id: manageHelper
        pdID: page.currentPDItem ? page.currentPDItem.id : -1
    }

    AvailablePackageVDTargetFilter {
        id: migrationTargets
        targetRole: "supportMigration"
    }

    AvailablePackageVDTargetFilter {
        id: spareTargets
        targetRole: "supportAddSpareDrive"
        onCountChanged: page.rebuildSpareEntries()
        onDataChanged: page.rebuildSpareEntries()
    }

    Connections {
        target: PDListModel
        function onCurrentItemChanged() { page.rebuildSpareEntries(); }
    }

    MediaPatrolPD {
        id: mediaPatrolCommand
        pdID: page.currentPDItem ? page.currentPDItem.id : -1
        onStarted: {
            LogUI.warn("MediaPatrolPD will be started!");
            page.state = "waitingCommandAnswer";
        }
        onFinished: page.state = "ready"
        onError: {
            if (!App.notDoneOnTwin(error))
                showWizard(page.unableToPerformDiskCheckWarningUrl, {});
        }
        onSuccess: {
            if (page.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents())
                PDListModel.extendItem(page.modelIndex);
        }
    }

    MigratePackageVD {
        id: migrateCommand
        onStarted: {
            LogUI.warn("MigratePackageVD command will be started with next params: " + raid + " "
                       + packageVDID + " " + JSON.stringify(disks));
            page.state = "waitingCommandAnswer";
        }
        onFinished: page.state = "ready"
        onError: LogUI.warn("MigratePackageVD: Warning!!!")
        onSuccess: {
            if (page.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents())
                App.fetchAll();
        }
    }

    FreePD {
        id: freePDCommand
        diskID: page.currentPDItem ? page.currentPDItem.id : -1
        onStarted: {
            LogUI.warn("FreePD: command will be started!");
            page.state = "waitingCommandAnswer";
        }
        onFinished: page.state = "ready"
        onError: LogUI.warn("FreePD: Warning!!!")
        onSuccess: {
            if (page.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents()) {
                PDListModel.extendItem(page.modelIndex);
                PackageVDListModel.fetchAll();
            }
            page.openSidebarPage("openPageFreeDisk");
        }
    }

    SparePD {
        id: sparePDCommand
        diskID: page.currentPDItem ? page.currentPDItem.id : -1
        onStarted: {
            LogUI.warn("SparePD: command will be started!");
            page.state = "waitingCommandAnswer";
        }
        onFinished: page.state = "ready"
        onError: LogUI.warn("SparePD: Warning!!!")
        onSuccess: {
            if (page.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents())
                PDListModel.extendItem(page.modelIndex);
            page.openSidebarPage("openPageGlobalSpare");
        }
    }

    PackageVDDSpare {
        id: dedicatedSpareCommand
        diskID: page.currentPDItem ? page.currentPDItem.id : -1
        onStarted: {
            LogUI.warn("PackageVDDSpare: command will be started!");
            page.state = "waitingCommandAnswer";
        }
        onFinished: page.state = "ready"
        onError: LogUI.warn("PackageVDDSpare: Warning!!!")
        onSuccess: {
            if (page.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents()) {
                PDListModel.extendItem(page.modelIndex);
                PackageVDListModel.fetchAll();
            }
            page.openSidebarPage("openPageAssignedDisk");
        }
    }

    Column {
        id: content

        x: page.leftMargin
        width: Math.max(implicitWidth, page.width - page.leftMargin)
        spacing: 10

        Text {
            id: title
            objectName: "pageDiskTitle"
            textFormat: Text.PlainText
            text: {
                var id = page.currentPDItem ? page.currentPDItem.id : "";
                switch (ListRules.diskTitleKind(page.currentPDItem)) {
                case "globalSpare":
                    return qsTr("Disk %1 (Global spare)").arg(id);
                case "spare":
                    return qsTr("Disk %1 (spare)").arg(id);
                }
                return qsTr("Disk %1").arg(id);
            }
            height: Math.max(80, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            font.family: AppFonts.latoBold
            font.weight: Font.Bold
            font.pixelSize: AppStyle.extraLargeFontSize
            color: AppStyle.grey30
        }

        TabView {
            id: tabs
            objectName: "pageDiskTabs"
            width: Math.max(implicitWidth, 560)
            height: implicitHeight

            QQC1.Tab {
                id: actionsTab
                title: qsTr("Actions")
                enabled: page.actionFeaturesSupported
                anchors.topMargin: 20

                Column {
                    id: actionsColumn
                    objectName: "pageDiskActions"
                    spacing: 16

                    Repeater {
                        model: page.role === "assigned" ? [] : page.roleActions

                        Row {
                            readonly property string action: modelData
                            objectName: "pageDiskAction_" + action
                            spacing: 20
                            height: Math.max(32, choiceLoader.height)

                            RadioButton {
                                objectName: "pageDiskRadio_" + parent.action
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.actionText(parent.action)
                                enabled: page.actionEnabled(parent.action)
                                checked: page.selectedAction === parent.action
                                onClicked: {
                                    page.selectAction(parent.action);
                                    checked = Qt.binding(function () {
                                        return page.selectedAction === parent.action;
                                    });
                                }
                            }

                            Text {
                                objectName: "pageDiskProhibition_" + parent.action
                                anchors.verticalCenter: parent.verticalCenter
                                visible: parent.action === "mediaPatrol" && !page.mediaPatrolAllowed
                                textFormat: Text.PlainText
                                text: manageHelper.mediaPatrolGeneralProhibitionString
                                font.family: AppFonts.latoRegular
                                font.pixelSize: AppStyle.smallFontSize
                                color: AppStyle.grey70
                            }

                            Loader {
                                id: choiceLoader
                                anchors.verticalCenter: parent.verticalCenter
                                active: (parent.action === "addToArray" && page.addToArrayChoiceShown)
                                        || (parent.action === "addSpare" && page.addSpareChoiceShown)
                                sourceComponent: parent.action === "addToArray" ? arrayChoiceComponent
                                                                                : spareChoiceComponent
                            }
                        }
                    }

                    Row {
                        objectName: "pageDiskCheckDiskRow"
                        visible: page.role === "assigned"
                        spacing: 20

                        PushButton {
                            objectName: "pageDiskCheckDisk"
                            anchors.verticalCenter: parent.verticalCenter
                            caption: page.actionText("checkDisk")
                            enabled: page.mediaPatrolAllowed
                            onClicked: page.execute(mediaPatrolCommand)
                        }

                        Text {
                            objectName: "pageDiskCheckDiskProhibition"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !page.mediaPatrolAllowed
                            textFormat: Text.PlainText
                            text: manageHelper.mediaPatrolGeneralProhibitionString
                            font.family: AppFonts.latoRegular
                            font.pixelSize: AppStyle.smallFontSize
                            color: AppStyle.grey70
                        }
                    }

                    PushButton {
                        objectName: "pageDiskApply"
                        visible: page.role !== "assigned"
                        caption: qsTr("Apply")
                        width: Math.max(implicitWidth, 120)
                        enabled: page.canApply
                        onClicked: page.apply()
                    }
                }
            }

            QQC1.Tab {
                title: qsTr("Details")
                anchors.topMargin: 20

                PDDetailsBlock {
                    objectName: "pageDiskDetails"
                    pdItem: page.currentPDItem
                }
            }
        }
    }

    Component {
        id: arrayChoiceComponent

        ComboBox {
            objectName: "pageDiskArrayChoice"
            model: migrationTargets
            textRole: "name"
            staticText: page.arrayChoice >= 0 ? page.arrayChoiceName : qsTr("please choose")
            onActivated: page.chooseArray(index)
        }
    }

    Component {
        id: spareChoiceComponent

        ComboBox {
            objectName: "pageDiskSpareChoice"
            model: page.spareEntries
            textRole: "name"
            staticText: page.spareChoice >= 0 && page.spareChoice < page.spareEntries.length
                        ? page.spareEntries[page.spareChoice].name : qsTr("please choose")
            onActivated: page.spareChoice = index
        }
    }
}
