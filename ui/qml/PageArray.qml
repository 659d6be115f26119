import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import com.nolva 2.9
import "Controls"
import "Styles"
import "ViewSettings"
import "Utils/PageRules.js" as PageRules

// The page of one array: its name, editable where the enclosure supports names, above the
// "Disks" and "Maintenance" tabs. Works on the array list's current item; modelIndex, when given,
// makes that row current on completion.
ScrollablePage {
    id: page

    property int modelIndex: -1
    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property alias manageHelper: arrayHelper
    readonly property alias configCommand: arrayConfigCommand
    readonly property alias nameField: arrayNameField
    readonly property alias tabView: arrayTabs
    readonly property bool maintenanceTabEnabled: ViewSettings.pageArrayMaintenanceTabEnabled
                                                  && currentPackageVDItem !== null
                                                  && currentPackageVDItem.raid !== EnumTypes.RAID_0
    readonly property url duplicateNameWarningUrl: "qrc:///qml/Wizards/Warnings/UnableToRenameToExistingName.qml"

    bodyWidth: Math.max(600, width)
    bodyHeight: arrayTabs.y + arrayTabs.implicitHeight + 20

    function currentName() {
        return currentPackageVDItem ? currentPackageVDItem.name : ""
    }

    function rebindName() {
        arrayNameField.text = Qt.binding(currentName)
    }

    // Enter in the name field. A name another array has opens the duplicate-name notice and
    // sends nothing; the unchanged name sends nothing either (it would count as a duplicate of
    // itself). The field shows the array's name again afterwards, whatever the result.
    function rename(newName) {
        if (!currentPackageVDItem || newName === currentPackageVDItem.name) {
            rebindName()
            return
        }
        if (!PackageVDListModel.checkUnique(newName)) {
            showWizard(duplicateNameWarningUrl, {})
            rebindName()
            return
        }
        if (App.execCommand(arrayConfigCommand) === EnumTypes.Error_NoError && modelIndex !== -1)
            PackageVDListModel.extendItem(modelIndex)
        rebindName()
    }

    Component.onCompleted: {
        if (modelIndex !== -1)
            PackageVDListModel.extendItem(modelIndex)
    }

    PackageVDConfig {
        id: arrayConfigCommand
        packageVDID: page.currentPackageVDItem ? page.currentPackageVDItem.id : -1
        vdCache: page.currentPackageVDItem ? page.currentPackageVDItem.vdCache : EnumTypes.VDCache_Undefined
        pdCache: page.currentPackageVDItem ? page.currentPackageVDItem.pdCache : EnumTypes.PDCache_Undefined
        name: arrayNameField.text
    }

    PackageVDItemManageFunctionHelper {
        id: arrayHelper
        packageVDID: page.currentPackageVDItem ? page.currentPackageVDItem.id : -1
    }

    ManualEditableTextField {
        id: arrayNameField

        objectName: "arrayNameField"
        x: 10
        y: 10
        text: page.currentName()
        locked: !page.currentPackageVDItem || !page.currentPackageVDItem.supportName
        validator: RegExpValidator { regExp: PageRules.arrayNamePattern }
        onAccepted: page.rename(text)
        onRejected: page.rebindName()
    }

    TabView {
        id: arrayTabs

        objectName: "arrayTabs"
        x: 20
        y: arrayNameField.y + arrayNameField.height + 10
        width: parent.width - 40

        QQC1.Tab {
            id: disksTab
            objectName: "disksTab"
            title: qsTr("Disks")
            source: "qrc:///qml/PageArrayDisks.qml"
            onLoaded: {
                item.modelIndex = Qt.binding(function() { return page.modelIndex })
                item.manageHelper = arrayHelper
            }
        }
        QQC1.Tab {
            id: maintenanceTab
            objectName: "maintenanceTab"
            title: qsTr("Maintenance")
            enabled: page.maintenanceTabEnabled
            source: "qrc:///qml/PageArrayMaintenance.qml"
            onLoaded: {
                item.modelIndex = Qt.binding(function() { return page.modelIndex })
                item.manageHelper = arrayHelper
            }
        }
    }
}
