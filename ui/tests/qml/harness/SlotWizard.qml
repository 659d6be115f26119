import QtQuick 2.15
import "qrc:/qml/Controls"

// A one-page wizard that tests load into the root's slots; `tag` tells the instances apart.
Wizard {
    property string tag

    title: tag
    initPage: ButtonsWizardPage {
        bodyHeight: 100
        leftButton.caption: "Cancel"
        rightButton.caption: "OK"
    }
}
