import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"

// The modification of a two-bay array: the new RAID level (or two volumes), the names of the
// volumes the change leaves behind, and a last confirmation before the device asks for the push
// on its button. Backdrop clicks do not close it; its close button does.
Wizard {
    id: wizard

    // The event poll while a Dunmarrow DCv2 device is being modified, so that its confirmation
    // prompt follows the device quickly.
    property int fetchEventInterval: 1000
    readonly property alias proxyModel: modifyModel

    useCustomCloseEventHandler: true
    onCloseClicked: closeWizard()

    initPage: Qt.resolvedUrl("RaidChoicePage.qml")

    ModifyArrayWizardProxyModel {
        id: modifyModel
        adapterListModel: AdapterListModel
        packageVDListModel: PackageVDListModel
        pdListModel: PDListModel
    }
}
