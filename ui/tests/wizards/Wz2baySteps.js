.pragma library
.import NolvaTest 1.0 as NolvaTest

// Shared steps of the two-bay modification tests; `test` is the calling TestCase.

var modifyUrl = "qrc:///qml/Wizards/ModifyArray2tarn/ModifyArrayWizard2tarn.qml";
var dialogUrl = "qrc:///qml/Wizards/ModifyRAIDRequest/ModifyRAIDRequest.qml";
var raidJBOD = 255;
// When the last request's confirmation dialog opened (ms since the epoch). The device stamps its
// events in whole seconds, and the event list takes an event equal to a stored one (stamp, code,
// device, parameters) for a repeat it already has: a request made within the second of the one
// before would never reach the screen. Requests are made a second apart, as a user's are.
var lastRequest = 0;

// Every item below `item` whose objectName is `name`, in tree order.
function findAll(item, name, found) {
    found = found || [];
    if (!item)
        return found;
    if (item.objectName === name)
        found.push(item);
    var kids = item.children || [];
    for (var i = 0; i < kids.length; ++i)
        findAll(kids[i], name, found);
    return found;
}

function visibleNamed(item, name) {
    var all = findAll(item, name);
    for (var i = 0; i < all.length; ++i) {
        if (all[i].visible)
            return all[i];
    }
    return null;
}

// A raw "Event" text as the poller hands it to the event list.
function rawEvent(adapter, evtClass, code, deviceID, params, timeStamp) {
    var list = "";
    for (var i = 0; i < params.length; ++i)
        list += "<Param>" + params[i] + "</Param>";
    return "<Event><AdapterID>" + adapter.id + "</AdapterID><Serial>" + adapter.serial
            + "</Serial><Code>" + code + "</Code><DeviceID>" + deviceID + "</DeviceID><Class>"
            + evtClass + "</Class><Severity>2</Severity><Index>0</Index><Params>" + list
            + "</Params><TimeStamp>" + timeStamp + "</TimeStamp></Event>";
}

// The position of the option of `raid` among the RAID-choice page's options, -1 when none.
function optionIndex(page, raid) {
    for (var i = 0; i < page.options.length; ++i) {
        if (page.options[i].type === raid)
            return i;
    }
    return -1;
}

function dialogShown(root) {
    return String(root.wizardLoader.source) === dialogUrl && root.wizardLoader.item !== null;
}

function wizardSlotEmpty(root) {
    return String(root.wizardLoader.source) === "" && root.wizardLoader.item === null;
}

// Polls events until the confirmation dialog is shown.
function pollUntilDialog(test, root, receiver) {
    test.tryVerify(function() {
        receiver.fetchAllEvents();
        return dialogShown(root);
    }, 8000, "the confirmation dialog opens");
    return root.wizardLoader.item;
}

// Walks the modify wizard to the device's request (the level, the names, "Modify") and returns
// the confirmation dialog; `shoot(name)`, when given, saves each page.
function modify(test, root, enclosure, raid, names, shoot) {
    root.showWizard(modifyUrl, {})
    var wizard = root.wizardLoader.item
    test.verify(wizard !== null)
    var page = wizard.currentPage
    test.tryCompare(wizard, "title", "Modify")
    test.compare(wizard.progress, 0.5)
    test.verify(!page.rightButton.enabled)
    NolvaTest.Frames.waitFor(root)
    if (shoot)
        shoot("ModifyArrayWizard2tarn-raid")
    // The levels are the device's answer to a live read, read again at each refresh of the disk
    // list (the event poll makes one): a level that could not be read now is shown but not
    // offered, and a changed answer replaces the page's options and their buttons. The level is
    // clicked on the button drawn for the options the page holds, once the device offers it.
    var option = -1
    var buttons = []
    test.tryVerify(function() {
        var options = page.options
        option = optionIndex(page, raid)
        if (option < 0 || !options[option].enabled) {
            wizard.proxyModel.pdListModel.fetchAll()
            return false
        }
        NolvaTest.Frames.waitFor(root)
        buttons = findAll(page, "raidSelectorButton")
        return page.options === options && buttons.length === options.length
                && buttons[option].enabled
    }, 10000, "the device offers level " + raid)
    test.mouseClick(buttons[option])
    test.compare(wizard.proxyModel.futureRAID.type, raid)
    test.verify(page.rightButton.enabled)
    test.mouseClick(page.rightButton)

    page = wizard.currentPage
    test.tryCompare(wizard, "title", "Volume name")
    test.compare(wizard.progress, 1)
    var first = findAll(page, "volumeName1")[0]
    var second = findAll(page, "volumeName2")[0]
    test.compare(second.visible, raid === raidJBOD)
    test.compare(first.text, raid === raidJBOD ? "Nolva 1" : "Nolva")
    test.tryVerify(function() { return first.activeFocus })
    test.compare(first.selectedText, first.text)
    // Typing replaces the selected default name.
    for (var i = 0; i < names[0].length; ++i)
        test.keyClick(names[0][i])
    test.compare(first.text, names[0])
    if (names.length > 1)
        second.text = names[1]
    if (shoot)
        shoot("ModifyArrayWizard2tarn-" + (second.visible ? "names" : "name"))
    test.mouseClick(page.rightButton)

    page = wizard.currentPage
    test.tryCompare(wizard, "title", "Modify")
    test.verify(wizard.icon.visible)
    // "All files will be deleted": the page opens with the focus on "Back", which keeps them.
    test.compare(page.destructiveButton, page.rightButton)
    test.tryVerify(function() { return page.leftButton.activeFocus }, 3000, "the focus is on Back")
    if (shoot)
        shoot("ModifyArrayWizard2tarn-confirm")
    var since = Date.now() - lastRequest;
    if (since < 1000)
        test.wait(1000 - since);
    test.mouseClick(page.rightButton)
    test.verify(wizardSlotEmpty(root))
    test.tryVerify(function() { return test.sim.enclosure(enclosure).awaitingButton },
              3000, "the device waits for its button")
    var dialog = pollUntilDialog(test, root, test.receiver);
    lastRequest = Date.now();
    return dialog;
}


// The states the dialog enters from now on, the current one first.
function recordStates(dialog) {
    var states = [dialog.dialogState];
    dialog.dialogStateChanged.connect(function() { states.push(dialog.dialogState) });
    return states;
}

// Pushes the device's button with the dialog waiting: the dialog confirms and prepares one
// formatting task. The device restarts its bridge on the push: its old disks leave at once and
// the new layout's arrive only when the test lets them (the scenario's delay is long), so the
// task is armed before they come. Then the disk tool formats each new volume with its label of
// `labels`, one Format line each. Returns the states the dialog went through.
function pressAndFormat(test, root, enclosure, dialog, labels, activatedSpy) {
    activatedSpy.clear();
    var before = test.files.readText(test.files.diskPartTranscript);
    var states = recordStates(dialog);
    test.verify(test.sim.pressButton(enclosure));
    test.tryVerify(function() {
        test.receiver.fetchAllEvents();
        return wizardSlotEmpty(root);
    }, 8000, "the dialog closes");
    test.compare(states.slice(0, 2), ["confirmationWaiting", "confirmed"]);
    test.tryCompare(activatedSpy, "count", 1, 5000);
    test.compare(test.formatter.activeTaskList.length, 1);
    var device = test.sim.enclosure(enclosure);
    test.verify(device.reattaching, "the device is still restarting");
    test.compare(device.disks.length, 0);
    test.verify(test.sim.attachDisksNow(enclosure));
    test.compare(test.sim.enclosure(enclosure).disks.length, labels.length);
    var added = "";
    test.tryVerify(function() {
        test.receiver.fetchAllEvents();
        added = test.files.readText(test.files.diskPartTranscript).slice(before.length);
        for (var i = 0; i < labels.length; ++i) {
            if (added.indexOf("Label=\"" + labels[i] + "\"") < 0)
                return false;
        }
        return test.formatter.activeTaskList.length === 0;
    }, 30000, "the disk tool formats " + labels.join(", "));
    var formats = added.split("\n").filter(function(line) {
        return /^format /i.test(line.trim());
    });
    test.compare(formats.length, labels.length, "one Format line per volume:\n" + added);
    return states;
}
