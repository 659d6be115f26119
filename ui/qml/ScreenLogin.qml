import QtQuick 2.15
import com.nolva 2.9
import "Controls"
import "Styles"

// The sign-in screen, shown instead of the main screen while signing in is required: the current
// enclosure's picture, a welcome and the button that opens the sign-in dialog.
ScreenShape {
    id: screen

    readonly property var currentAdapter: AdapterListModel.currentItem
    readonly property string loginWizardUrl: "qrc:///qml/Wizards/LoginWizard.qml"
    // The picture of the last adapter whose sub-device has one.
    property string pictureSource: ""

    function pictureFor(subDevice) {
        var folder = "qrc:///resources/images/";
        switch (subDevice) {
        case EnumTypes.SubDevice_Nolva_8tarn:
            return folder + "device_8tarn_TBT2.jpg";
        case EnumTypes.SubDevice_Nolva_5tarn:
            return folder + "device_5tarn_TBT2_3Qtr.jpg";
        case EnumTypes.SubDevice_Nolva_6tarn:
            return folder + "device_Nolva_6tarn.jpg";
        case EnumTypes.SubDevice_Nolva_12tarn:
            return folder + "device_Nolva_12tarn.jpg";
        case EnumTypes.SubDevice_Nolva_Wendrel:
            return folder + "device_Nolva_Wendrel.jpg";
        case EnumTypes.SubDevice_Nolva_Korvel:
        case EnumTypes.SubDevice_Nolva_Dunmarrow:
        case EnumTypes.SubDevice_Nolva_DunmarrowDCv2:
        case EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101:
            return folder + "device_Nolva_2tarn_RAID.png";
        case EnumTypes.SubDevice_Nolva_TundroRaidPro:
            return folder + "device_Nolva_TundroRaidPro.png";
        case EnumTypes.SubDevice_Nolva_TundroRaidShuttle:
            return folder + "device_Nolva_TundroRaidShuttle.png";
        }
        return "";
    }

    function updatePicture() {
        var picture = currentAdapter ? pictureFor(currentAdapter.subDevice) : "";
        if (picture !== "")
            pictureSource = picture;
    }

    function signIn() {
        showWizard(loginWizardUrl, {});
    }

    statusBarVisible: false
    onCurrentAdapterChanged: updatePicture()
    Component.onCompleted: {
        updatePicture();
        signInButton.forceActiveFocus();
    }

    Connections {
        target: screen.currentAdapter
        ignoreUnknownSignals: true
        function onSubDeviceChanged() {
            screen.updatePicture();
        }
    }

    header: Text {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: "Nolva RAID Manager"
        color: AppStyle.headerTextColor
        font.family: AppFonts.latoBlack
        font.weight: Font.Black
        font.pixelSize: 26
    }

    Row {
        width: 800
        height: 400
        anchors.centerIn: parent
        spacing: 40

        Image {
            objectName: "loginDevicePicture"
            width: 340
            height: 400
            visible: screen.currentAdapter !== null && screen.currentAdapter !== undefined
            source: screen.pictureSource
            sourceSize: Qt.size(340, 400)
            fillMode: Image.PreserveAspectFit
        }

        Column {
            width: 400
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20

            Text {
                objectName: "loginWelcome"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("Welcome to %1").arg(screen.currentAdapter ? screen.currentAdapter.subDeviceDescription
                                                                      : "Nolva RAID Manager")
                color: AppStyle.grey13
                font.family: AppFonts.latoBold
                font.pixelSize: AppStyle.extraLargeFontSize
            }

            Label {
                objectName: "loginPrompt"
                width: parent.width
                text: qsTr("Sign into Nolva RAID Manager to review and manage settings.")
            }

            PushButton {
                id: signInButton
                objectName: "loginSignInButton"
                width: 160
                caption: qsTr("Sign in")
                focus: true
                Keys.onReturnPressed: screen.signIn()
                Keys.onEnterPressed: screen.signIn()
                onClicked: screen.signIn()
            }
        }
    }

}
