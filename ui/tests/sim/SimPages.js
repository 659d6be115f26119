.pragma library
.import NolvaTest 1.0 as NolvaTest

// Shared steps of the tests on the simulated devices; `test` is the calling TestCase.

// Starts the application object and waits until the adapter list shows `count` enclosures
// (the hub finds the HID enclosures on its own threads), then fills the array and disk lists.
function start(test, app, sim, adapters, arrays, disks, count) {
    app.init()
    test.verify(sim.waitUntil(function() {
        adapters.fetchAll()
        return adapters.count === count
    }, 15000), "the adapter list reaches " + count + " enclosures")
    arrays.fetchAll()
    disks.fetchAll()
}

// Creates a page in the stage, waits until it is drawn and returns it.
function show(test, component, stage, properties) {
    var page = component.createObject(stage, properties === undefined ? {} : properties)
    test.verify(page !== null)
    NolvaTest.Frames.waitFor(stage)
    return page
}

// Saves item's picture as <outputFolder>/<name>.png.
function shoot(test, files, item, name) {
    NolvaTest.Frames.waitFor(item)
    var image = test.grabImage(item)
    var path = files.outputFolder + "/" + name + ".png"
    image.save(path)
    test.verify(files.fileSize(path) > 0, path)
}

// The rows of a list model whose `role` is one of `values`, as a list of `key` values.
function column(model, role) {
    var values = []
    for (var i = 0; i < model.count; ++i)
        values.push(model.get(i)[role])
    return values
}

// Shows the main screen (the sidebar and its page slot) in the stage, waits until the sidebar's
// overview choice has loaded `url` and returns the screen.
function mainScreen(test, component, stage, url) {
    var screen = show(test, component, stage)
    test.tryVerify(function() { return String(screen.pageLoader.source) === url }, 5000,
                   "the overview choice loads " + url)
    test.tryVerify(function() { return screen.pageLoader.status === 1 /* Loader.Ready */ })
    test.wait(600) // the sidebar's group and row fades
    return screen
}
