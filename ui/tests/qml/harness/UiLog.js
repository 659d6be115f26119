.pragma library

// The lines QML writes through "LogUI": the program's log receives them with the prefix "[UI] ".
// `log` is the "TestLog" singleton; `text` is the whole line after the prefix, or a RegExp that
// must match it.

function matches(text, line) {
    var prefix = "[UI] "
    if (line.indexOf(prefix) !== 0)
        return false
    var body = line.substring(prefix.length)
    return typeof text === "string" ? body === text : text.test(body)
}

function seen(log, level, text) {
    return log.lines(level).some(function (line) { return matches(text, line) })
}

// Waits until the log holds the line at `level` ("warning", "info", ...); the calling TestCase
// `test` fails otherwise. The log writes it on a later turn of the event loop.
function expect(test, log, level, text) {
    test.tryVerify(function () { return seen(log, level, text) }, 5000,
                   "the log holds the " + level + " line [UI] " + text)
}
