.pragma library
.import NolvaTest 1.0 as NolvaTest

// Whether no item of item's tree waits for the window's next polish, where positioners place
// their children and items take their implicit sizes. `test` is the calling TestCase.
// A drawn frame alone does not promise this: a polish can schedule another for the next frame,
// and an item clicked before its polish may be elsewhere, or of another size, than the user
// would see it.
function done(test, item) {
    if (test.isPolishScheduled(item))
        return false
    var kids = item.children || []
    for (var i = 0; i < kids.length; ++i) {
        if (!done(test, kids[i]))
            return false
    }
    return true
}

// Waits until item is drawn with its tree polished; the calling TestCase fails otherwise.
function waitFor(test, item) {
    NolvaTest.Frames.waitFor(item)
    test.tryVerify(function() { return done(test, item) }, 5000, "the items are laid out")
}
