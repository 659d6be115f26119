.pragma library
.import com.nolva 2.9 as Nolva

// Calls an opener's callback when it is a function; otherwise logs that it is not and calls
// nothing, so that the dialog can still close. True when the callback ran.
function invoke(callback, name) {
    if (typeof callback !== "function") {
        Nolva.LogUI.warn(name + " is not a function!")
        return false
    }
    callback()
    return true
}

// The new-device notice names the device by its alias, else by its description.
function deviceName(alias, description) {
    return alias !== undefined && alias !== null && String(alias) !== "" ? String(alias)
                                                                          : String(description || "")
}

