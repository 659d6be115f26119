pragma Singleton
import QtQuick 2.15

// Texts that more than one view shows, kept here once so that each reads the same everywhere and
// every catalogue holds it once. Functions, not properties: the singleton outlives a change of
// language, and each view built after one reads the text in the new language.
QtObject {
    // Why nothing can be changed on one of twins that nothing tells apart, and what to do about
    // it: Device details of such a twin, and the notice of a command refused on one.
    function twinsNotToldApart() {
        return qsTr("Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.");
    }
}
