import QtQuick 2.15
import Qt.labs.settings 1.0
import com.nolva 2.9
import "../Controls"
import "../Styles"

// The sign-in dialog: an administrator's user name and password, checked by the system. On
// success the user name is remembered and the main screen shown; on failure both fields turn red
// until they are edited.
Wizard {
    id: loginWizard
    outlivesEnclosureChange: true

    readonly property var currentAdapter: AdapterListModel.currentItem
    readonly property string screenIndexUrl: "qrc:///qml/ScreenIndex.qml"
    readonly property Item usernameField: initPage ? initPage.usernameInput : null
    readonly property Item passwordField: initPage ? initPage.passwordInput : null
    property bool credentialsRejected: false

    function signIn() {
        var username = usernameField.text;
        if (authorization.authenticate(username, passwordField.text)) {
            loginSettings.username = username;
            changeScreen(screenIndexUrl);
            return true;
        }
        credentialsRejected = true;
        LogUI.warn("login/password pair is incorrect");
        return false;
    }

    title: qsTr("Log into %1").arg(currentAdapter ? currentAdapter.subDeviceDescription : "")

    AuthorizationModel {
        id: authorization
    }

    Settings {
        id: loginSettings
        category: "login"
        property string username: ""
    }

    initPage: ButtonsWizardPage {
        readonly property alias usernameInput: usernameInput
        readonly property alias passwordInput: passwordInput

        bodyHeight: loginColumn.implicitHeight
        leftButton.caption: qsTr("Cancel")
        rightButton.caption: qsTr("Sign in")
        onLeftButtonClicked: loginWizard.closeWizard()
        onRightButtonClicked: loginWizard.signIn()
        onActivePage: usernameInput.forceActiveFocus()

        Column {
            id: loginColumn
            width: parent.width
            spacing: 15

            Label {
                objectName: "loginWizardText"
                width: parent.width
                text: qsTr("Enter the computer's administrator username and password.")
            }

            Grid {
                id: fields

                width: parent.width
                columns: 2
                columnSpacing: 20
                rowSpacing: 15
                verticalItemAlignment: Grid.AlignVCenter

                Label {
                    id: usernameLabel
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    text: qsTr("Username")
                }

                Input {
                    id: usernameInput
                    objectName: "loginUsername"
                    width: fields.width - Math.max(usernameLabel.width, passwordLabel.width) - fields.columnSpacing
                    placeholderText: qsTr("Computer administrator")
                    text: loginSettings.username
                    redHighlight: loginWizard.credentialsRejected
                    focus: true
                    KeyNavigation.tab: passwordInput
                    onTextChanged: loginWizard.credentialsRejected = false
                    onAccepted: loginWizard.signIn()
                }

                Label {
                    id: passwordLabel
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    text: qsTr("Password")
                }

                Input {
                    id: passwordInput
                    objectName: "loginPassword"
                    width: usernameInput.width
                    echoMode: TextInput.Password
                    redHighlight: loginWizard.credentialsRejected
                    KeyNavigation.tab: usernameInput
                    KeyNavigation.backtab: usernameInput
                    onTextChanged: loginWizard.credentialsRejected = false
                    onAccepted: loginWizard.signIn()
                }
            }
        }
    }
}
