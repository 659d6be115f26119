import "qrc:/qml/Controls"

// The baseline of the wizard-opening figure: the wizard frame with one bare page.
Wizard {
    initPage: "qrc:/bench/BlankPage.qml"
}
