import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"

// The catalogues in use: a language chosen through the language list translates the pages' texts,
// the range model's texts and Qt's own; the app settings page drawn in German and in Japanese
// (the latter needs a font with the Japanese glyphs).
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    Component { id: appSettingsComponent; PageApplicationSettings { anchors.fill: parent } }

    TestCase {
        name: "Languages"
        when: windowShown

        property int englishRow: -1

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder");
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
            englishRow = localeRow("en_US");
        }

        function cleanupTestCase() {
            LanguageListModel.currentIndex = englishRow;
        }

        function cleanup() {
            root.resetHarness();
        }

        // The language list's rows follow the catalogues' locale names in sorted order.
        function localeRow(locale) {
            var locales = ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                           "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"];
            compare(LanguageListModel.rowCount(), locales.length);
            return locales.indexOf(locale);
        }

        function choose(locale) {
            var row = localeRow(locale);
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row;
            compare(LanguageListModel.currentIndex, row);
            compare(Qt.locale().name, locale);
        }

        function shoot(name) {
            var page = createTemporaryObject(appSettingsComponent, stage);
            verify(page !== null);
            Frames.waitFor(stage);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            grabImage(stage).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
            return page;
        }

        function test_germanTranslatesEveryCatalogue() {
            choose("de_DE");
            var page = shoot("PageApplicationSettings-de_DE");
            compare(findChild(page, "pageHeaderTitle").text, "App-Einstellungen");
            compare(findChild(page, "languageLabel").text, "Sprache");
            compare(RangeModel.adapterLinkDescription(EnumTypes.AdapterLink_USB), "USB-Verbindung");
            compare(qsTranslate("QPlatformTheme", "Cancel"), "Abbrechen");
            // Numerus forms and the disambiguation "0" of the task summary.
            compare(qsTranslate("ProgressBar", "%n job(s) running", "0", 1), "1 Aufgabe läuft");
            compare(qsTranslate("ProgressBar", "%n job(s) running", "0", 2), "2 Aufgaben laufen");
            // Left untranslated on purpose.
            compare(qsTranslate("PageOverview", "Array"), "Array");
        }

        function test_japanese() {
            choose("ja_JP");
            var page = shoot("PageApplicationSettings-ja_JP");
            compare(findChild(page, "pageHeaderTitle").text, "アプリの設定");
            compare(qsTranslate("QPlatformTheme", "Cancel"), "キャンセル");
            compare(qsTranslate("ProgressBar", "%n job(s) running", "0", 3), "3 件のジョブを実行中");
            // A disk cache state reads as a state ("enabled"), not as the verb of a button.
            compare(RangeModel.pdCacheDescription(EnumTypes.PDCache_Enable), "有効");
            compare(RangeModel.pdCacheDescription(EnumTypes.PDCache_Disable), "無効");
        }

        function test_slavicPluralForms_data() {
            return [
                { tag: "ru 1", locale: "ru_RU", n: 1, text: "1 диск" },
                { tag: "ru 3", locale: "ru_RU", n: 3, text: "3 диска" },
                { tag: "ru 5", locale: "ru_RU", n: 5, text: "5 дисков" },
                { tag: "ru 21", locale: "ru_RU", n: 21, text: "21 диск" },
                { tag: "pl 22", locale: "pl_PL", n: 22, text: "22 dyski" },
                { tag: "pl 12", locale: "pl_PL", n: 12, text: "12 dysków" },
                { tag: "cs 4", locale: "cs_CZ", n: 4, text: "4 disky" },
                { tag: "cs 7", locale: "cs_CZ", n: 7, text: "7 disků" }
            ];
        }

        function test_slavicPluralForms(data) {
            choose(data.locale);
            compare(qsTranslate("PageArrayDisks", "%n disk(s)", "", data.n), data.text);
        }

        // The open language list shows every language of the program's own list by its name.
        function test_languageListShowsEveryLanguage() {
            choose("en_US");
            var page = createTemporaryObject(appSettingsComponent, stage);
            verify(page !== null);
            Frames.waitFor(stage);
            var combo = page.languageBox;
            mouseClick(combo, 5, combo.height / 2);
            tryCompare(combo.dropDown, "showing", true);
            tryCompare(combo.dropDown.internalView, "opacity", 1);
            var column = combo.list.contentItem.children[0];
            var shown = [];
            for (var i = 0; i < column.children.length; ++i) {
                var entry = column.children[i];
                if (entry.objectName !== "comboEntry")
                    continue;
                shown.push(entry.text);
                // Drawn inside the list: the entry no wider than the list, its text in the entry.
                verify(entry.width <= combo.list.width, entry.text + " entry " + entry.width
                       + " wide in a list " + combo.list.width + " wide");
                verify(entry.label.contentWidth > 0 && entry.label.contentWidth <= entry.width,
                       entry.text + " drawn " + entry.label.contentWidth + " wide");
            }
            var names = [];
            for (var row = 0; row < page.languageProxy.count; ++row)
                names.push(page.languageProxy.get(row, "languageName"));
            compare(names.length, LanguageListModel.rowCount());
            compare(shown, names);
            for (var n = 0; n < names.length; ++n)
                verify(names[n] !== "", "row " + n + " has a name");
            Frames.waitFor(root);
            var path = TestFiles.outputFolder + "/PageApplicationSettings-languageList.png";
            grabImage(root).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
            combo.dropDown.close();
        }

        function test_englishKeepsTheSourceTexts() {
            choose("en_US");
            var page = createTemporaryObject(appSettingsComponent, stage);
            compare(findChild(page, "pageHeaderTitle").text, "App Settings");
            compare(qsTranslate("ProgressBar", "%n job(s) running", "0", 2), "2 job(s) running");
            compare(qsTranslate("QPlatformTheme", "Cancel"), "Cancel");
        }
    }
}
