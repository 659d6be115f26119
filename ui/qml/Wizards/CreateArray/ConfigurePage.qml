import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/CreateArrayRules.js" as Rules

// The custom path's settings: name, automatic formatting, spare, disk cache, stripe size and
// initialization. The spare list, the first stripe size and initialization and the default name
// are prepared when the page is made.
ButtonsWizardPage {
    id: page
    objectName: "createArrayConfigurePage"

    readonly property var command: wizard.createArrayCommand
    readonly property bool raid0: command.raid === EnumTypes.RAID_0
    // The text below the initialization choice names the chosen type once the user picks one.
    property bool initPicked: false

    function initHint(initType) {
        switch (initType) {
        case EnumTypes.Init_None:
            return qsTr("No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.")
        case EnumTypes.Init_Quick:
            return qsTr("Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.")
        case EnumTypes.Init_ForeGround:
            return qsTr("Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.")
        case EnumTypes.Init_BackGround:
            return qsTr("Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array's capacity.")
        }
        return qsTr("Initialize the array to optimize data handling.")
    }

    function indexOfInit(initType) {
        var values = wizard.initValues()
        for (var i = 0; i < values.length; ++i) {
            if (values[i] === initType)
                return i
        }
        return -1
    }

    function resetName() {
        nameInput.text = wizard.defaultName()
    }

    function chooseInit(index) {
        initCombo.currentIndex = index
        wizard.setInitType(index)
    }

    bodyWidth: 640
    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: nameInput.state !== "error"

    onActivatingPage: wizard.showPage(qsTr("Configure RAID"), 2 / 3, false)
    onLeftButtonClicked: {
        // The warning page is skipped on the way back.
        var skipWarning = !wizard.optimized()
        wizard.pop()
        if (skipWarning)
            wizard.pop()
    }
    onRightButtonClicked: {
        if (PackageVDListModel.checkUnique(command.name)) {
            wizard.push(wizard.summaryPageUrl)
        } else {
            resetName()
            wizard.push(wizard.duplicateNamePageUrl)
        }
    }

    Component.onCompleted: {
        wizard.rebuildSpareDisks()
        resetName()
        var stripeIndex = Rules.indexOfText(wizard.stripeSizes, RangeModel.stripeSizeDescription(
                                                wizard.twelveDiskModel ? EnumTypes.StripeSize_128
                                                                       : EnumTypes.StripeSize_256))
        stripeCombo.currentIndex = stripeIndex
        wizard.setStripeSize(stripeIndex)
        chooseInit(indexOfInit(raid0 ? EnumTypes.Init_Quick : EnumTypes.Init_BackGround))
    }

    onRaid0Changed: {
        if (raid0)
            chooseInit(indexOfInit(EnumTypes.Init_Quick))
    }

    component RowTitle: Text {
        height: 34
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: AppStyle.grey13
        font.family: AppFonts.latoBold
        font.bold: true
        font.pixelSize: AppStyle.regularFontSize
    }

    component Hint: Label {
        width: parent ? parent.width : 0
        color: AppStyle.grey60
        font.pixelSize: AppStyle.smallFontSize
    }

    // One block: its title at the left, its controls and texts at the right. The titles share
    // the grid's title column, which is as wide as the widest of them (at least 140).
    component Block: Row {
        default property alias controls: controlColumn.data
        property alias title: blockTitle.text
        readonly property real titleImplicitWidth: blockTitle.implicitWidth

        width: parent ? parent.width : 0
        spacing: 20

        RowTitle {
            id: blockTitle
            width: parent.parent && parent.parent.titleWidth !== undefined ? parent.parent.titleWidth : 140
        }
        Column {
            id: controlColumn
            width: parent.width - blockTitle.width - parent.spacing
            spacing: 8
        }
    }

    Column {
        id: grid

        readonly property real titleWidth: {
            var widest = 140;
            for (var i = 0; i < children.length; ++i) {
                if (children[i].titleImplicitWidth !== undefined)
                    widest = Math.max(widest, Math.ceil(children[i].titleImplicitWidth));
            }
            return widest;
        }

        width: parent.width
        spacing: 25

        Block {
            title: qsTr("Array name")
            Input {
                id: nameInput
                objectName: "arrayNameInput"
                width: 250
                maximumLength: 15
                validator: RegExpValidator { regExp: Rules.namePattern }
                onTextChanged: page.command.name = text
            }
        }

        HorizontalLine {}

        Block {
            title: qsTr("Auto format")
            Switch {
                id: autoFormatSwitch
                objectName: "autoFormatSwitch"
                enabled: wizard.autoFormatFeature
                checked: wizard.autoFormatFeature && wizard.autoFormatEnabled
                onUserCheckedChanged: wizard.autoFormatEnabled = checked
            }
            Hint {
                textFormat: Text.PlainText
                text: qsTr("Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.")
            }
        }

        HorizontalLine {}

        Block {
            title: qsTr("Spare drive")
            Row {
                height: 34
                spacing: 20
                Switch {
                    id: spareSwitch
                    objectName: "spareSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: wizard.spareDisks.count > 0 && !page.raid0
                    checked: page.command.spare
                    onUserCheckedChanged: {
                        if (checked) {
                            wizard.chooseSpare(wizard.lastIndex)
                        } else {
                            page.command.spare = false
                            wizard.spareDiskText = ""
                        }
                    }
                }
                ComboBox {
                    id: spareCombo
                    objectName: "spareCombo"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: spareSwitch.checked
                    model: wizard.spareDisks
                    textRole: "text"
                    currentIndex: wizard.spareDisks.count > 0 ? wizard.lastIndex : 0
                    onActivated: wizard.chooseSpare(index)
                }
            }
        }

        HorizontalLine {}

        Block {
            title: qsTr("Disk cache")
            Switch {
                id: cacheSwitch
                objectName: "diskCacheSwitch"
                checked: wizard.pdCacheIdx === 1
                onUserCheckedChanged: wizard.pdCacheIdx = checked ? 1 : 0
            }
            Hint {
                textFormat: Text.StyledText
                text: qsTr("<b>%1: </b>%2<br><b>%3: </b>%4")
                        .arg(qsTr("Optimize performance (default)"))
                        .arg(qsTr("Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data."))
                        .arg(qsTr("Optimize protection"))
                        .arg(qsTr("To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected."))
            }
        }

        HorizontalLine {}

        Block {
            title: qsTr("Stripe size")
            ComboBox {
                id: stripeCombo
                objectName: "stripeCombo"
                height: 34
                model: wizard.stripeSizes
                onActivated: wizard.setStripeSize(index)
            }
            Hint {
                textFormat: Text.PlainText
                text: qsTr("Use a large stripe size for big files (e.g. video)\nUse a small stripe size for smaller files (e.g. databases)")
            }
        }

        HorizontalLine {}

        Block {
            title: qsTr("Initialization")
            ComboBox {
                id: initCombo
                objectName: "initCombo"
                height: 34
                enabled: !page.raid0
                model: wizard.initTypes
                onActivated: {
                    page.initPicked = true
                    wizard.setInitType(index)
                }
            }
            Hint {
                objectName: "initHint"
                textFormat: Text.PlainText
                text: page.initPicked ? page.initHint(page.command.initType)
                                      : qsTr("Initialize the array to optimize data handling.")
            }
        }
    }
}
