import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Styles"
import "../qml/harness"
import "../qml/harness/Polish.js" as Polish

// "Device details" of enclosures listed together: the serial reads as the enclosure reports it,
// with in words what it cannot show and which of the enclosures sharing it this one is, never
// as the listed key's marks. Screenshots in English and in German.
HarnessRoot {
    id: root

    TestCase {
        name: "DeviceDetails"
        when: windowShown

        readonly property string mark: "\uFFFD"
        readonly property string details: "qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml"

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder")
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            App.init()
        }

        function cleanup() {
            root.resetHarness()
            choose("en_US")
            TestBackend.reset()
        }

        function choose(locale) {
            var locales = ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                           "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
            var row = locales.indexOf(locale)
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row
            compare(Qt.locale().name, locale)
        }

        // Lists one enclosure per key, each with the serial it reports where exacts gives one
        // and the further fields of its record where records gives them, and opens the details
        // of the one at row.
        function showDetails(keys, row, exacts, records) {
            var elements = []
            for (var i = 0; i < keys.length; ++i) {
                var exact = exacts ? "<ExactSerial>" + exacts[i] + "</ExactSerial>" : ""
                var element = TestBackend.adapterXml(keys[i], i, EnumTypes.SubDevice_Nolva_12tarn,
                                                     "<Firmware>2.1.4</Firmware><MaxPD>12</MaxPD>" + exact)
                elements.push(element)
                var record = records ? TestBackend.adapterXml(keys[i], i, EnumTypes.SubDevice_Nolva_12tarn,
                                                              "<Firmware>2.1.4</Firmware><MaxPD>12</MaxPD>"
                                                              + exact + records[i])
                                     : element
                TestBackend.setSingle("Adapter", keys[i], record)
            }
            TestBackend.setAdapters(elements)
            verify(AdapterListModel.fetchAll())
            AdapterListModel.extendItem(row)
            compare(AdapterListModel.currentItem.serial, keys[row])
            root.showWizard(details, {})
            tryCompare(root.wizardLoader, "status", Loader.Ready)
            return findChild(root.wizardLoader.item, "adapterInfo_serial_value")
        }

        function shoot(name) {
            Frames.waitFor(root)
            var path = TestFiles.outputFolder + "/" + name + ".png"
            grabImage(root).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        function test_serial_data() {
            var nv = "NV12T24C0021"
            var twin2 = nv + mark + " (#2)"
            var pad = "NVPAD0001"
            var pad2 = "NVPAD0002"
            return [
                { "tag": "plain", "keys": [nv], "row": 0, "text": nv },
                { "tag": "blank at the end", "keys": [nv + mark + " (U+0020)"], "row": 0,
                  "text": nv + " (a space at the end)" },
                { "tag": "control character", "keys": ["HL" + mark + "X (U+0001)"], "row": 0,
                  "text": "HLX (U+0001 at position 3 cannot be shown)" },
                { "tag": "twin", "keys": [nv, twin2], "row": 1,
                  "text": nv + " (enclosure 2 of 2 with this serial number)", "shot": "AdapterInfo-twin" },
                { "tag": "first twin", "keys": [twin2, nv], "row": 1,
                  "text": nv + " (enclosure 1 of 2 with this serial number)" },
                { "tag": "no serial", "keys": [mark + " (#1)", mark + " (#2)"], "row": 0,
                  "text": "No serial number (enclosure 1 of 2 without a serial number)" },
                // Attached alone, the padded one kept the serial's key when the bare one came:
                // the serial each reports speaks, and two different serials are not the same.
                { "tag": "padded beside bare", "keys": [pad, pad + mark + " (#2)"],
                  "exacts": [pad + mark + " (U+0020)", pad], "row": 0,
                  "text": pad + " (a space at the end)", "shot": "AdapterInfo-padded" },
                { "tag": "bare beside padded", "keys": [pad2, pad2 + mark + " (#2)"],
                  "exacts": [pad2 + mark + " (U+0020)", pad2], "row": 1, "text": pad2 }
            ]
        }

        function test_serial(data) {
            var value = showDetails(data.keys, data.row, data.exacts)
            verify(value !== null, "the serial is listed")
            compare(value.text, data.text)
            if (data.shot)
                shoot(data.shot)
        }

        // Serials that would mislead or flood the dialog: a right-to-left override is named, not
        // obeyed, and 4 KB of control bytes read as a few values and the rest counted, all of it
        // inside the dialog.
        function test_hostileSerial_data() {
            var codes = []
            for (var i = 0; i < 4096; ++i)
                codes.push("U+000" + (1 + i % 8))
            var flood = mark.repeat(4096) + " (" + codes.join(" ") + ")"
            var rlo = "NV\u202E1000"
            return [
                { "tag": "right-to-left override", "locale": "en_US", "key": rlo,
                  "text": /^NV1000 \(direction control U\+202E at position 3 cannot be shown\)$/,
                  "shot": "AdapterInfo-rlo" },
                { "tag": "right-to-left override in German", "locale": "de_DE", "key": rlo,
                  "text": /^NV1000 \(Richtungssteuerzeichen U\+202E an Position 3 kann nicht angezeigt werden\)$/,
                  "shot": "AdapterInfo-rlo-de_DE" },
                { "tag": "4 KB of control bytes", "locale": "en_US", "key": flood,
                  "text": /^U\+0001 at position 1 cannot be shown; .*; and 4,0[0-9]{2} more characters that are not shown$/,
                  "shot": "AdapterInfo-flood" },
                { "tag": "4 KB of control bytes in German", "locale": "de_DE", "key": flood,
                  "text": /^U\+0001 an Position 1 kann nicht angezeigt werden; .*; und 4\.0[0-9]{2} weitere Zeichen, die nicht angezeigt werden$/,
                  "shot": "AdapterInfo-flood-de_DE" }
            ]
        }

        function test_hostileSerial(data) {
            choose(data.locale)
            var value = showDetails([data.key], 0)
            verify(data.text.test(value.text), value.text)
            verify(value.text.length <= 400, value.text.length)
            Polish.waitFor(this, root)
            var frame = findChild(root.wizardLoader.item, "wizardFrame")
            var inFrame = value.mapToItem(frame, 0, 0)
            verify(inFrame.x >= 0 && inFrame.x + value.width <= frame.width - AppStyle.modalWizardDefaultHMargins + 1,
                   "the value keeps inside the dialog: " + inFrame.x + " + " + value.width + " of " + frame.width)
            verify(inFrame.y >= 0 && inFrame.y + value.height <= frame.height,
                   "the value keeps inside the dialog: " + inFrame.y + " + " + value.height + " of " + frame.height)
            verify(value.contentHeight <= value.height, "no line is cut off")
            var inWindow = frame.mapToItem(root, 0, 0)
            verify(inWindow.x >= 0 && inWindow.x + frame.width <= root.width)
            verify(inWindow.y >= 0 && inWindow.y + frame.height <= root.height)
            shoot(data.shot)
        }

        // Twins that hold exactly the same: the record of each says so, and the details say in
        // words why nothing can be done on it and what to do; a twin told apart shows no note. An
        // enclosure held through a read that failed says that it cannot be read now, with no
        // advice to rename it.
        function test_alikeNote_data() {
            // Serials of their own: the hub keeps the twins it has seen.
            function twins(serial) { return [serial, serial + mark + " (#2)"] }
            var alike = ["<Alike>1</Alike>", "<Alike>1</Alike>"]
            return [
                { "tag": "alike", "locale": "en_US", "keys": twins("NVALIKE01"), "records": alike, "row": 1,
                  "note": /^Another attached enclosure has the same serial number, name and contents.*Device settings\.$/,
                  "shot": "AdapterInfo-alike" },
                { "tag": "alike in German", "locale": "de_DE", "keys": twins("NVALIKE02"), "records": alike,
                  "row": 0,
                  "note": /^Ein anderes angeschlossenes Gehäuse hat dieselbe Seriennummer.*Geräteeinstellungen.*\.$/,
                  "shot": "AdapterInfo-alike-de_DE" },
                { "tag": "told apart", "locale": "en_US", "keys": twins("NVALIKE03"),
                  "records": ["<Alias>Shelf</Alias>", ""], "row": 0 },
                { "tag": "held", "locale": "en_US", "keys": twins("NVHELD01"), "records": ["", "<Held>1</Held>"],
                  "row": 1, "note": /^This enclosure cannot be read now, .* A sounding alarm can still be muted\.$/,
                  "shot": "AdapterInfo-held" },
                { "tag": "held in German", "locale": "de_DE", "keys": twins("NVHELD02"),
                  "records": ["", "<Held>1</Held>"], "row": 1,
                  "note": /^Dieses Gehäuse lässt sich gerade nicht lesen, .*stummschalten\.$/,
                  "shot": "AdapterInfo-held-de_DE" },
                { "tag": "held in Japanese", "locale": "ja_JP", "keys": twins("NVHELD03"),
                  "records": ["", "<Held>1</Held>"], "row": 1, "note": /^この筐体は現在読み取れないため/,
                  "shot": "AdapterInfo-held-ja_JP" }
            ]
        }

        function test_alikeNote(data) {
            choose(data.locale)
            showDetails(data.keys, data.row, null, data.records)
            var dialog = root.wizardLoader.item
            var note = findChild(dialog, "adapterInfoAlikeNote")
            var text = findChild(dialog, "adapterInfoAlikeText")
            verify(note !== null && text !== null, "the dialog has a place for the note")
            compare(note.visible, data.note !== undefined)
            if (!data.note)
                return
            verify(data.note.test(text.text), text.text)
            Polish.waitFor(this, root)
            var frame = findChild(dialog, "wizardFrame")
            var inFrame = note.mapToItem(frame, 0, 0)
            verify(inFrame.x >= 0 && inFrame.x + note.width <= frame.width - AppStyle.modalWizardDefaultHMargins + 1,
                   "the note keeps inside the dialog: " + inFrame.x + " + " + note.width + " of " + frame.width)
            var footer = findChild(dialog, "wizardRightButton").mapToItem(frame, 0, 0)
            verify(inFrame.y >= 0 && inFrame.y + note.height <= footer.y,
                   "the note ends above the buttons: " + inFrame.y + " + " + note.height + " of " + footer.y)
            verify(text.contentWidth <= text.width, "no line runs past the note")
            var inWindow = frame.mapToItem(root, 0, 0)
            verify(inWindow.x >= 0 && inWindow.x + frame.width <= root.width)
            verify(inWindow.y >= 0 && inWindow.y + frame.height <= root.height)
            shoot(data.shot)
        }

        // Values that would read as another serial (a no-break space as a space, a variation
        // selector or a combining mark on a serial's letter as nothing or as another letter,
        // fillers as blanks) are named with their codes and positions, in each language.
        function test_lookAlikes_data() {
            return [
                { "tag": "no-break space", "locale": "en_US", "keys": ["NV\u00A01000", "NV 1000"], "row": 0,
                  "text": "NV1000 (space U+00A0 at position 3 cannot be shown)", "shot": "AdapterInfo-nbsp" },
                { "tag": "no-break space in German", "locale": "de_DE", "keys": ["NV\u00A01000", "NV 1000"],
                  "row": 0, "text": "NV1000 (Leerzeichen U+00A0 an Position 3 kann nicht angezeigt werden)",
                  "shot": "AdapterInfo-nbsp-de_DE" },
                { "tag": "variation selector", "locale": "en_US", "keys": ["NV1000\uFE0F", "NV1000"], "row": 0,
                  "text": "NV1000 (variation selector U+FE0F at position 7 cannot be shown)" },
                { "tag": "combining mark and fillers", "locale": "en_US",
                  "keys": ["NVe\u0301\u3164\u2800", "NV\u00E9"], "row": 0,
                  "text": "NVe (combining mark U+0301 at position 4 cannot be shown; filler character U+3164 "
                          + "at position 5 cannot be shown; filler character U+2800 at position 6 cannot be shown)",
                  "shot": "AdapterInfo-lookalikes" },
                { "tag": "combining mark and fillers in German", "locale": "de_DE",
                  "keys": ["NVe\u0301\u3164\u2800", "NV\u00E9"], "row": 0,
                  "text": "NVe (Kombinationszeichen U+0301 an Position 4 kann nicht angezeigt werden; "
                          + "Füllzeichen U+3164 an Position 5 kann nicht angezeigt werden; "
                          + "Füllzeichen U+2800 an Position 6 kann nicht angezeigt werden)",
                  "shot": "AdapterInfo-lookalikes-de_DE" },
                { "tag": "the same without them", "locale": "en_US", "keys": ["NV\u00A01000", "NV 1000"],
                  "row": 1, "text": "NV 1000" }
            ]
        }

        function test_lookAlikes(data) {
            choose(data.locale)
            var value = showDetails(data.keys, data.row)
            verify(value !== null, "the serial is listed")
            compare(value.text, data.text)
            if (!data.shot)
                return
            Polish.waitFor(this, root)
            var frame = findChild(root.wizardLoader.item, "wizardFrame")
            var inFrame = value.mapToItem(frame, 0, 0)
            verify(inFrame.x >= 0 && inFrame.x + value.width <= frame.width - AppStyle.modalWizardDefaultHMargins + 1,
                   "the value keeps inside the dialog: " + inFrame.x + " + " + value.width + " of " + frame.width)
            verify(value.contentHeight <= value.height, "no line is cut off")
            shoot(data.shot)
        }

        function test_serialInGerman() {
            choose("de_DE")
            var key = "NV12T24C0021" + mark + " (U+0020)"
            var value = showDetails([key, key + mark + " (#2)"], 1)
            compare(value.text, "NV12T24C0021 (ein Leerzeichen am Ende; Gehäuse 2 von 2 mit dieser Seriennummer)")
            shoot("AdapterInfo-twin-de_DE")
        }
    }
}
