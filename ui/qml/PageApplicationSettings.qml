import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import "Controls"
import "Styles"
import "Utils/FocusNavigation.js" as FocusNavigation

// "App Settings": the interface language, the usage-data consent, the version and the licence
// notes. Works without an adapter.
ScrollablePage {
    id: page

    readonly property string licenseDetailsUrl: "qrc:///qml/Wizards/LicenseDetails/LicenseDetails.qml"
    readonly property alias languageProxy: languages
    readonly property alias languageBox: languageCombo
    readonly property alias usageSwitch: telemetrySwitch

    // Installs the language at the proxy row, then rebuilds the screen in it and comes back here.
    // A box that had the focus gives it to the rebuilt page's box, so that a keyboard user goes on
    // from where they were.
    function chooseLanguage(row) {
        var hadFocus = languageCombo.activeFocus
                || (languageCombo.showing && languageCombo.dropDown.previousFocusItem === languageCombo);
        var byKeyboard = languageCombo.focusByKeyboard;
        languages.currentIndex = row;
        languageCombo.currentIndex = Qt.binding(function () { return languages.currentIndex; });
        var window = typeof mainApplicationWindow !== "undefined" ? mainApplicationWindow : null;
        resetScreenIndex();
        var bar = window && window.sidebar ? window.sidebar
                                           : (typeof sidebar !== "undefined" ? sidebar : null);
        if (bar)
            bar.openPageApplicationSettings();
        var rebuilt = bar && bar.shownPage ? bar.shownPage.languageBox : null;
        if (hadFocus && rebuilt) {
            if (byKeyboard)
                FocusNavigation.beginMove();
            rebuilt.forceActiveFocus();
            FocusNavigation.endMove();
        }
    }

    function setTelemetryEnabled(enabled) {
        Telemetry.Manager.telemetryEnabled = enabled;
        telemetrySwitch.checked = Qt.binding(function () { return Telemetry.Manager.telemetryEnabled; });
    }

    function showLicenseDetails() {
        popupLoader.showPopup(licenseDetailsUrl, {});
    }

    vScrollEnabled: false
    bodyWidth: Math.max(600, content.implicitWidth)
    bodyHeight: content.implicitHeight

    LanguageSortingProxyModel {
        id: languages
        sourceModel: LanguageListModel
    }

    Column {
        id: content
        width: Math.max(page.width, 600)

        PageHeaderItem {
            x: 20
            width: parent.width - 40
            text: qsTr("App Settings")
        }

        GridLayout {
            id: grid
            x: 20
            width: parent.width - 40
            columns: 2
            rowSpacing: 20
            columnSpacing: 25

            Label {
                objectName: "languageLabel"
                text: qsTr("Language")
            }
            ComboBox {
                id: languageCombo
                objectName: "languageComboBox"
                model: languages
                textRole: "languageName"
                dropDownAnchor: Item.BottomLeft
                currentIndex: languages.currentIndex
                onActivated: page.chooseLanguage(index)
            }

            HorizontalLine {}

            Label {
                objectName: "usageLabel"
                text: qsTr("Send usage information")
            }
            Switch {
                id: telemetrySwitch
                objectName: "usageSwitch"
                checked: Telemetry.Manager.telemetryEnabled
                onUserCheckedChanged: page.setTelemetryEnabled(checked)
            }

            Text {
                objectName: "usageNote"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: "%1<br>%2".arg(qsTr("Help Nolva improve your user experience."))
                                .arg(qsTr("Anonymous usage data is reported when you are connected to the internet."))
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
                color: AppStyle.greyRegular
            }

            HorizontalLine {}

            Label {
                objectName: "versionLabel"
                text: qsTr("Version")
            }
            Label {
                objectName: "versionValue"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: App.version
            }

            Row {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "licenseNote"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Nolva RAID Manager is built with Qt framework under LGPL v.3 license.")
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.smallFontSize
                    color: AppStyle.greyRegular
                }
                LinkItem {
                    objectName: "licenseDetailsLink"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: AppStyle.smallFontSize
                    text: qsTr("License details")
                    onClicked: page.showLicenseDetails()
                }
            }

            Text {
                objectName: "qtNotice"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "Qt is a registered trademark of The Qt Company Ltd. and its subsidiaries."
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.smallFontSize
                color: AppStyle.greyRegular
            }
        }
    }
}
