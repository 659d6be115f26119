#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

// The user-interface languages: the translation files in the program's resources, the locales
// the program supports with their native names, and the switch of Qt's default locale. The two
// tables are built once, thread-safely, on first use; everything here may run on any thread.

QString appTranslationsDir(); // ":/translations"
QString qtTranslationsDir();  // ":/qt_translations"
QString defaultLocaleName();  // "en_US"

// The base names of the files (not folders) matching "*.qm" in the folder, sorted
// case-sensitively; ["en_US"] when there are none.
QStringList availableAppLocales();
QStringList availableQtLocales();

// Locale code -> native name ("Dutch" is the English word), and locale code -> Qt locale.
const QHash<QString, QString> &supportedLanguageNames();
const QHash<QString, QLocale> &supportedLocales();

// Makes the code's locale Qt's default locale. An unknown code logs the debug line
// "WQT doesn't support" <name> "locale!" and changes nothing.
bool setApplicationLocale(const QString &name);
