import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import "../../Styles"

// What every wizard page shares: the owning wizard, the body size it asks for and the stack
// notifications. `windowWidth` and `windowHeight` are the root window's, which bound the page.
Item {
    id: page

    property Item wizard: null
    property int bodyWidth: AppStyle.modalWizardDefaultWidth
    property int bodyHeight: 0
    // On a confirmation that loses data, the button that loses it: the page shows with the focus
    // on its other button, and where no button has the focus Return does what the wizard's close
    // button (the page's "Cancel") does.
    property Item destructiveButton: null

    readonly property real windowWidth: typeof mainApplicationWindow !== "undefined"
                                        && mainApplicationWindow ? mainApplicationWindow.width : 0
    readonly property real windowHeight: typeof mainApplicationWindow !== "undefined"
                                         && mainApplicationWindow ? mainApplicationWindow.height : 0
    // Bodies are hidden while the wizard animates its height.
    readonly property bool bodyShown: !(wizard && wizard.animationRunning)

    signal activatingPage
    signal activePage
    signal deactivatingPage

    QQC1.Stack.onStatusChanged: {
        if (QQC1.Stack.status === QQC1.Stack.Activating)
            activatingPage();
        else if (QQC1.Stack.status === QQC1.Stack.Active)
            activePage();
        else if (QQC1.Stack.status === QQC1.Stack.Deactivating)
            deactivatingPage();
    }
}
