import QtQuick 2.15
import QtTest 1.2
import Qt.labs.settings 1.0
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../harness"
import "../harness/UiLog.js" as UiLog

// The sign-in screen and dialog. The credentials are checked by the program shell's logon check
// under the PAM and NSS wrappers of guicore/tests/logon: alice is an administrator, bob is not.
HarnessRoot {
    id: root

    Component {
        id: loginScreen
        ScreenLogin {
            anchors.fill: parent
        }
    }

    AuthorizationModel {
        id: probe
    }

    TestCase {
        id: testCase
        name: "SignIn"
        when: windowShown

        readonly property string wizardUrl: "qrc:///qml/Wizards/LoginWizard.qml"

        function setAdapter(subDevice) {
            TestBackend.setAdapters(subDevice < 0 ? [] : [TestBackend.adapterXml("SN-A", 0, subDevice)]);
            verify(AdapterListModel.fetchAll());
        }

        // The user-name key as the program's settings file holds it now.
        function storedUsername() {
            var settings = createTemporaryQmlObject(
                        "import Qt.labs.settings 1.0; Settings { category: \"login\"; property string username }",
                        root);
            return settings.username;
        }

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            App.init();
        }

        function init() {
            TestBackend.reset();
            root.resetHarness();
        }

        function test_screen() {
            setAdapter(-1);
            var screen = createTemporaryObject(loginScreen, root);
            compare(findChild(screen, "loginWelcome").text, "Welcome to Nolva RAID Manager");
            compare(findChild(screen, "loginPrompt").text,
                    "Sign into Nolva RAID Manager to review and manage settings.");
            verify(!findChild(screen, "loginDevicePicture").visible);
            verify(!screen.statusBarVisible);

            setAdapter(EnumTypes.SubDevice_Nolva_12tarn);
            var picture = findChild(screen, "loginDevicePicture");
            verify(picture.visible);
            compare(String(picture.source), "qrc:///resources/images/device_Nolva_12tarn.jpg");
            compare(findChild(screen, "loginWelcome").text,
                    "Welcome to " + AdapterListModel.currentItem.subDeviceDescription);
            setAdapter(EnumTypes.SubDevice_Nolva_Korvel);
            compare(String(picture.source), "qrc:///resources/images/device_Nolva_2tarn_RAID.png");
            setAdapter(EnumTypes.SubDevice_Undefined);
            compare(String(picture.source), "qrc:///resources/images/device_Nolva_2tarn_RAID.png",
                    "a sub-device without a picture keeps the previous one");

            var button = findChild(screen, "loginSignInButton");
            tryVerify(function () { return button.activeFocus; });
            keyClick(Qt.Key_Return);
            compare(root.lastCall("showWizard").args[0], wizardUrl);
            root.resetHarness(); // the dialog covers the screen
            mouseClick(button);
            compare(root.lastCall("showWizard").args[0], wizardUrl);
        }

        function test_dialog() {
            setAdapter(EnumTypes.SubDevice_Nolva_8tarn);
            if (!probe.authenticate("alice", "alice-secret"))
                skip("needs the PAM and NSS wrappers of guicore/tests/logon");
            probe.authenticate("alice", "wrong");
            var seed = Qt.createQmlObject(
                        "import Qt.labs.settings 1.0; Settings { category: \"login\"; property string username }",
                        root);
            seed.username = "bob";
            seed.destroy(); // writes the change as it goes
            wait(0);

            root.showWizard(wizardUrl);
            var wizard = root.wizardLoader.item;
            verify(wizard);
            compare(wizard.title, "Log into " + AdapterListModel.currentItem.subDeviceDescription);
            var user = wizard.usernameField;
            var password = wizard.passwordField;
            compare(user.text, "bob", "pre-filled from login/username");
            compare(user.placeholderText, "Computer administrator");
            compare(password.echoMode, TextInput.Password);
            // Tab goes round the fields and the buttons.
            tryVerify(function () { return user.activeFocus; });
            keyClick(Qt.Key_Tab);
            verify(password.activeFocus);
            keyClick(Qt.Key_Tab);
            verify(findChild(wizard, "wizardLeftButton").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(findChild(wizard, "wizardRightButton").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(user.activeFocus);

            // Not an administrator: both fields turn red, nothing else happens.
            password.text = "bob-secret";
            TestLog.clear();
            keyClick(Qt.Key_Return);
            UiLog.expect(testCase, TestLog, "warning", "login/password pair is incorrect");
            verify(wizard.credentialsRejected);
            compare(user.state, "error");
            compare(password.state, "error");
            compare(root.callsNamed("changeScreen").length, 0);
            user.text = "alice";
            verify(!wizard.credentialsRejected);
            compare(password.state, "inactive");

            password.text = "alice-secret";
            mouseClick(findChild(wizard, "wizardRightButton"));
            compare(root.lastCall("changeScreen").args[0], "qrc:///qml/ScreenIndex.qml");
            verify(probe.authenticated);
            root.resetHarness();
            wait(0);
            compare(storedUsername(), "alice");
        }

        function test_cancel() {
            setAdapter(EnumTypes.SubDevice_Nolva_8tarn);
            root.showWizard(wizardUrl);
            var wizard = root.wizardLoader.item;
            verify(wizard);
            mouseClick(findChild(wizard, "wizardLeftButton"));
            compare(root.wizardLoader.status, Loader.Null);
            compare(root.callsNamed("changeScreen").length, 0);
        }
    }
}
