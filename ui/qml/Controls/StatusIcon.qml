import QtQuick 2.9
import com.nolva 2.9
import "../Styles"

// The severity icon of an event: information, warning or error, hidden for an undefined
// severity. The white scheme is for coloured backgrounds.
Item {
    id: statusIcon

    property real imageWidth: 18
    property real imageHeight: 18
    property int severityType: EnumTypes.EvtSeverity_Undefined
    property bool useWhiteSchema: false
    readonly property alias source: image.source

    implicitWidth: imageWidth
    implicitHeight: imageHeight

    Image {
        id: image
        objectName: "statusIconImage"
        anchors.centerIn: parent
        width: statusIcon.imageWidth
        height: statusIcon.imageHeight
        sourceSize.width: statusIcon.imageWidth
        sourceSize.height: statusIcon.imageHeight
        smooth: true
        fillMode: Image.PreserveAspectFit
        visible: statusIcon.severityType !== EnumTypes.EvtSeverity_Undefined
        source: {
            if (statusIcon.severityType === EnumTypes.EvtSeverity_Undefined)
                return "";
            if (statusIcon.severityType <= EnumTypes.EvtSeverity_Info)
                return statusIcon.useWhiteSchema ? AppStyle.infoWhiteIcon : AppStyle.infoIcon;
            if (statusIcon.severityType <= EnumTypes.EvtSeverity_Warning)
                return statusIcon.useWhiteSchema ? AppStyle.notifWarningWhiteIcon
                                                 : AppStyle.notifWarningIcon;
            return statusIcon.useWhiteSchema ? AppStyle.notifErrorWhiteIcon
                                             : AppStyle.notifErrorIcon;
        }
    }
}
