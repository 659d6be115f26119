pragma Singleton
import QtQuick 2.9

// The ten Lato faces from the resources (resources/fonts/Lato-<face>.ttf), one loader each. The
// program registers the faces over its own resource bytes before this document loads (a loader
// given the file would read each face into memory twice), so each loader names its face's
// family. Qt names every face's family "Lato": the face is chosen by font.weight and
// font.italic, so users of latoBlack, latoBold or latoLight set the weight too.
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

    readonly property FontLoader latoBlackLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoBlackItalicLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoBoldLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoBoldItalicLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoHairlineLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoHairlineItalicLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoItalicLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoLightLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoLightItalicLoader: FontLoader { name: "Lato" }
    readonly property FontLoader latoRegularLoader: FontLoader { name: "Lato" }
}
