import QtQml 2.2
import QtQuick 2.9
import com.nolva 2.9

// One object per model entry, holding the entry and its text. The model is data (strings,
// objects or a list model) or, with modelIsRAWComponents, a list of components to load. Without
// a textRole the role is found in the first entry: "text" when present, else its only role.
Instantiator {
    id: instantiator

    property bool modelIsRAWComponents: false
    readonly property bool modelIsArray: Array.isArray(model)
    property string textRole: ""
    readonly property string effectiveTextRole: textRole !== "" ? textRole : foundTextRole
    property string foundTextRole: ""

    function entryAt(index) {
        if (!model || index < 0)
            return undefined
        if (typeof model.get === "function")
            return model.get(index)
        if (modelIsArray)
            return model[index]
        return undefined
    }

    function textOf(entry) {
        if (entry === undefined || entry === null)
            return ""
        if (typeof entry === "string")
            return entry
        if (typeof entry === "object" && effectiveTextRole !== "") {
            var value = entry[effectiveTextRole]
            return value === undefined || value === null ? "" : String(value)
        }
        return typeof entry === "object" ? "" : String(entry)
    }

    function resolveTextRole() {
        if (!model || modelIsRAWComponents || textRole !== "")
            return
        var readable = typeof model.get === "function"
                || (modelIsArray && model.length > 0 && typeof model[0] === "object")
        if (!readable || count === 0)
            return
        var first = entryAt(0)
        if (!first || typeof first !== "object")
            return
        var counted = 0
        var found = ""
        for (var role in first) {
            if (role === "objectName" || role === "")
                continue
            if (typeof first[role] === "function")
                continue
            counted += 1
            if (role === "text") {
                foundTextRole = role
                return
            }
            if (found === "")
                found = role
        }
        if (counted > 1) {
            LogUI.warn("No suitable 'textRole' found for control")
            foundTextRole = ""
            return
        }
        foundTextRole = found
    }

    onModelChanged: resolveTextRole()
    onObjectAdded: resolveTextRole()
    onObjectRemoved: resolveTextRole()

    delegate: QtObject {
        readonly property var entry: model.modelData !== undefined ? model.modelData : model
        readonly property string text: instantiator.textOf(entry)
    }
}
