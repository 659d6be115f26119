import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"

// A download of the update checker followed to its end: "Downloading" with the download's
// progress, then the ready or the error text. The result is in error when the manager reports an
// error, did not receive the whole file or the file's MD5 differs from the expected one; with
// `emptyLink` (no download link known) it is complete and in error from the start. "Cancel"
// cancels the download and closes; "Update" runs `update()`. Left only through its buttons.
Wizard {
    id: downloadWizard

    // A DownloadManager; when none is given, `preparedDownloader()` is read once on completion
    // (reading a prepared manager of the update checker starts its download).
    property var downloader: null
    property bool emptyLink: false
    property string dialogTitle: ""
    property string downloadingText: qsTr("Downloading")
    property string readyText: ""
    property string errorText: ""
    // Whether "Update" may be used besides a complete download without error.
    property bool updateAllowed: true
    // Shown under the text (rich text owned by the concrete wizard).
    property string detailText: ""

    readonly property bool downloadComplete: emptyLink || (!!downloader && downloader.complete)
    readonly property bool downloadError: emptyLink
                                          || (!!downloader && (downloader.hasError
                                                               || !downloader.fullyDownloaded
                                                               || !downloader.md5HashEqual))
    readonly property bool succeeded: downloadComplete && !downloadError
    readonly property string downloadedFilePath: succeeded ? downloader.absoluteFilePath : ""
    readonly property string statusText: !downloadComplete ? downloadingText
                                                           : (downloadError ? errorText : readyText)

    function preparedDownloader() {
        return null;
    }

    function update() {
        closeWizard();
    }

    function cancel() {
        if (downloader)
            downloader.cancel();
        closeWizard();
    }

    function showPage() {
        title = dialogTitle;
        icon.visible = false;
    }

    closeButtonVisible: false
    useCustomCloseEventHandler: true
    progress: downloader && !emptyLink ? downloader.progress / 100 : 0

    Component.onCompleted: {
        if (!downloader && !emptyLink)
            downloader = preparedDownloader();
    }

    initPage: ButtonsWizardPage {
        bodyHeight: textColumn.implicitHeight
        leftButton.caption: qsTr("Cancel")
        rightButton.caption: qsTr("Update")
        rightButton.enabled: downloadWizard.succeeded && downloadWizard.updateAllowed
        onActivatingPage: downloadWizard.showPage()
        onActivePage: downloadWizard.showPage()
        onLeftButtonClicked: downloadWizard.cancel()
        onRightButtonClicked: downloadWizard.update()

        Column {
            id: textColumn
            width: parent.width
            spacing: 15

            Label {
                objectName: "updateStatusText"
                width: parent.width
                textFormat: Text.StyledText
                text: downloadWizard.statusText
            }

            Label {
                objectName: "updateDetailText"
                width: parent.width
                textFormat: Text.StyledText
                visible: text !== ""
                text: downloadWizard.detailText
            }
        }
    }
}
