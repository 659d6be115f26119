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

    // Why nothing is done on an enclosure held through a read that failed, and that it comes back
    // by itself: Device settings and Device details of such an enclosure, and the notice of a
    // command refused on one.
    function cannotBeReadNow() {
        return qsTr("This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.");
    }
}
