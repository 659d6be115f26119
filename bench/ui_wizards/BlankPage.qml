import "qrc:/qml/Controls"

WizardPage {
}
