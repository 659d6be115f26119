pragma Singleton
import QtQuick 2.9

// The ten Lato faces from the resources. Qt names every face's family "Lato": the face is
// chosen by font.weight and font.italic, so users of latoBlack, latoBold or latoLight set the
// weight too.
QtObject {
    readonly property string latoBlack: latoBlackLoader.name
    readonly property string latoBlackItalic: latoBlackItalicLoader.name
    readonly property string latoBold: latoBoldLoader.name
    readonly property string latoBoldItalic: latoBoldItalicLoader.name
    readonly property string latoHairline: latoHairlineLoader.name
    readonly property string latoHairlineItalic: latoHairlineItalicLoader.name
    readonly property string latoItalic: latoItalicLoader.name
    readonly property string latoLight: latoLightLoader.name
    readonly property string latoLightItalic: latoLightItalicLoader.name
    readonly property string latoRegular: latoRegularLoader.name

    // The loaders, in the order of the properties above.
    readonly property var loaders: [latoBlackLoader, latoBlackItalicLoader, latoBoldLoader, latoBoldItalicLoader, latoHairlineLoader, latoHairlineItalicLoader, latoItalicLoader, latoLightLoader, latoLightItalicLoader, latoRegularLoader]

    readonly property FontLoader latoBlackLoader: FontLoader { source: "qrc:///resources/fonts/Lato-Black.ttf" }
    readonly property FontLoader latoBlackItalicLoader: FontLoader { source: "qrc:///resources/fonts/Lato-BlackItalic.ttf" }
    readonly property FontLoader latoBoldLoader: FontLoader { source: "qrc:///resources/fonts/Lato-Bold.ttf" }
    readonly property FontLoader latoBoldItalicLoader: FontLoader { source: "qrc:///resources/fonts/Lato-BoldItalic.ttf" }
    readonly property FontLoader latoHairlineLoader: FontLoader { source: "qrc:///resources/fonts/Lato-Hairline.ttf" }
    readonly property FontLoader latoHairlineItalicLoader: FontLoader { source: "qrc:///resources/fonts/Lato-HairlineItalic.ttf" }
    readonly property FontLoader latoItalicLoader: FontLoader { source: "qrc:///resources/fonts/Lato-Italic.ttf" }
    readonly property FontLoader latoLightLoader: FontLoader { source: "qrc:///resources/fonts/Lato-Light.ttf" }
    readonly property FontLoader latoLightItalicLoader: FontLoader { source: "qrc:///resources/fonts/Lato-LightItalic.ttf" }
    readonly property FontLoader latoRegularLoader: FontLoader { source: "qrc:///resources/fonts/Lato-Regular.ttf" }
}
