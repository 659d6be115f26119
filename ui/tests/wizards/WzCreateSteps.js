.pragma library

// Steps through the create-array wizard shared by the tst_wzcreate_* files; `test` is the
// calling TestCase, `root` the harness root that holds the wizard slot.

var wizardUrl = "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml"

// Lets the window lay out and draw what changed. (waitForRendering would wait out its whole
// timeout when nothing changed.)
function settle(test) {
    test.wait(100)
}

// Opens the wizard in the root's wizard slot and returns it once its first page shows.
function open(test, root) {
    root.showWizard(wizardUrl, {})
    test.tryVerify(function() {
        return root.wizardLoader.item !== null && root.wizardLoader.item.currentPage !== null
    }, 5000, "the wizard opens")
    var wizard = root.wizardLoader.item
    settle(test)
    return wizard
}

// Waits until the wizard shows the page of that object name and returns it.
function expectPage(test, wizard, name) {
    test.tryVerify(function() {
        return wizard.currentPage !== null && wizard.currentPage.objectName === name
    }, 5000, "the wizard shows " + name)
    settle(test)
    return wizard.currentPage
}

// Clicks the child of the current page with that object name; it must be enabled.
function click(test, wizard, name) {
    var item = test.findChild(wizard.currentPage, name)
    test.verify(item !== null, name)
    test.verify(item.enabled, name + " is enabled")
    test.mouseClick(item)
    return item
}

function next(test, wizard) {
    return click(test, wizard, "wizardRightButton")
}

function back(test, wizard) {
    return click(test, wizard, "wizardLeftButton")
}

// On the setup page: chooses "quickButton" or "customButton" and goes on.
function choosePath(test, wizard, button) {
    expectPage(test, wizard, "createArraySetupTypePage")
    click(test, wizard, button)
    next(test, wizard)
}

// Opens the wizard on the twelve-disk enclosure and walks through the advice to the RAID choice.
function openCustom(test, root) {
    var wizard = open(test, root)
    choosePath(test, wizard, "customButton")
    expectPage(test, wizard, "createArrayAssignDisksPage")
    test.compare(wizard.title, "Assigning disks")
    next(test, wizard)
    expectPage(test, wizard, "createArrayChooseRaidPage")
    test.compare(wizard.title, "Choose RAID level")
    test.compare(test.findChild(wizard.currentPage, "wizardRightButton").enabled, false)
    return wizard
}

// Chooses the entry of a drop-down by its text, as the user's pick does.
function chooseEntry(test, combo, text) {
    var index = combo.find(text)
    test.verify(index >= 0, text)
    combo.currentIndex = index
    combo.activated(index)
}

// On the RAID choice page: clicks the free disks with these ids, in this order.
function clickDisks(test, wizard, ids) {
    var page = expectPage(test, wizard, "createArrayChooseRaidPage")
    var free = test.findChild(page, "storageFree")
    test.verify(free !== null)
    for (var n = 0; n < ids.length; ++n) {
        var clicked = false
        for (var i = 0; i < free.count; ++i) {
            var disk = free.itemAt(i)
            if (disk && disk.entryId === ids[n]) {
                test.mouseClick(disk)
                clicked = true
            }
        }
        test.verify(clicked, "disk " + ids[n] + " is offered")
    }
}

// On the RAID choice page: clicks the level of that RAID type.
function chooseRaid(test, wizard, type) {
    var grid = test.findChild(wizard.currentPage, "raidSelectorGrid")
    var buttons = []
    for (var c = 0; c < grid.children.length; ++c) {
        if (grid.children[c].objectName === "raidSelectorButton")
            buttons.push(grid.children[c])
    }
    for (var i = 0; i < wizard.raidLevels.count; ++i) {
        if (wizard.raidLevels.get(i).type === type) {
            test.verify(buttons[i].enabled, "RAID " + type + " is offered")
            test.mouseClick(buttons[i])
            test.compare(wizard.raidTypeIdx, i)
            return
        }
    }
    test.fail("no RAID type " + type)
}

// The texts of the summary page's values by object name.
function summary(test, wizard) {
    var page = expectPage(test, wizard, "createArraySummaryPage")
    var names = ["summaryName", "summaryRaid", "summaryDiskCount", "summaryCapacity", "summaryFormat",
                 "summarySpare", "summaryRedundancy", "summaryDiskCache", "summaryStripe", "summaryInit"]
    var texts = {}
    for (var i = 0; i < names.length; ++i)
        texts[names[i]] = test.findChild(page, names[i]).text
    return texts
}

// Saves the window's picture as <outputFolder>/<name>.png.
function shoot(test, files, root, name) {
    settle(test)
    var image = test.grabImage(root)
    var path = files.outputFolder + "/" + name + ".png"
    image.save(path)
    test.verify(files.fileSize(path) > 0, path)
}

// Scrolls the current page's body to its end, as the user's wheel does.
function scrollToEnd(test, wizard) {
    settle(test)
    var flickable = wizard.currentPage.flickable
    flickable.contentY = Math.max(0, flickable.contentHeight - flickable.height)
    settle(test)
}

// Waits until the wizard slot is empty.
function expectClosed(test, root) {
    test.tryVerify(function() { return root.wizardLoader.item === null }, 5000, "the wizard closes")
}

// Refreshes the lists until the array list holds `count` arrays.
function expectArrays(test, sim, app, arrays, disks, count) {
    test.verify(sim.waitUntil(function() {
        arrays.fetchAll()
        return arrays.count === count
    }, 10000), "the array list reaches " + count)
    disks.fetchAll()
}

// The row of the array list with that name, or null.
function arrayNamed(arrays, name) {
    for (var i = 0; i < arrays.count; ++i) {
        if (arrays.get(i).name === name)
            return arrays.get(i)
    }
    return null
}
