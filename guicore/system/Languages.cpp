/*
 * Lists the translation files in two resource folders and switches Qt's default locale among a
 * fixed set of languages. Both listings share one folder scan that falls back to the default
 * locale name, so neither is ever empty. The locale table is built from the name table, so a
 * language added to the names becomes selectable as well; the files found in the folders play no
 * part in that choice.
 */
#include "Languages.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

QStringList localesIn(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*.qm")}, QDir::Files | QDir::Hidden);
    // baseName() stops at the first dot: "de_DE.qm" gives "de_DE", while "qt.de.qm" would give
    // "qt".
    for (const QFileInfo &entry : entries)
        names.append(entry.baseName());
    if (names.isEmpty())
        return {defaultLocaleName()};
    names.sort(Qt::CaseSensitive);
    return names;
}

} // namespace

QString appTranslationsDir()
{
    return QStringLiteral(":/translations");
}

QString qtTranslationsDir()
{
    return QStringLiteral(":/qt_translations");
}

QString defaultLocaleName()
{
    return QStringLiteral("en_US");
}

QStringList availableAppLocales()
{
    return localesIn(appTranslationsDir());
}

QStringList availableQtLocales()
{
    return localesIn(qtTranslationsDir());
}

const QHash<QString, QString> &supportedLanguageNames()
{
    static const QHash<QString, QString> names = {
            {QStringLiteral("cs_CZ"), QString::fromUtf8("Český")},
            {QStringLiteral("de_DE"), QString::fromUtf8("Deutsch")},
            {QStringLiteral("en_US"), QString::fromUtf8("English")},
            {QStringLiteral("es_ES"), QString::fromUtf8("Español")},
            {QStringLiteral("fr_FR"), QString::fromUtf8("Français")},
            {QStringLiteral("it_IT"), QString::fromUtf8("Italiano")},
            {QStringLiteral("ja_JP"), QString::fromUtf8("日本語")},
            {QStringLiteral("nl_NL"), QString::fromUtf8("Dutch")},
            {QStringLiteral("pl_PL"), QString::fromUtf8("Polski")},
            {QStringLiteral("pt_BR"), QString::fromUtf8("Português")},
            {QStringLiteral("ru_RU"), QString::fromUtf8("Русский")},
            {QStringLiteral("zh_CN"), QString::fromUtf8("简体中文")},
            {QStringLiteral("zh_TW"), QString::fromUtf8("繁体中文")},
    };
    return names;
}

const QHash<QString, QLocale> &supportedLocales()
{
    static const QHash<QString, QLocale> locales = [] {
        QHash<QString, QLocale> table;
        for (auto it = supportedLanguageNames().cbegin(); it != supportedLanguageNames().cend();
             ++it)
            table.insert(it.key(), QLocale(it.key()));
        return table;
    }();
    return locales;
}

bool setApplicationLocale(const QString &name)
{
    // The match is exact: "de_DE" is found, "de" and "de_de" are not.
    const auto found = supportedLocales().constFind(name);
    if (found == supportedLocales().cend()) {
        qDebug() << "WQT doesn't support" << name << "locale!";
        return false;
    }
    // Only QLocale objects default-constructed after this call take the new locale; existing ones
    // keep theirs.
    QLocale::setDefault(found.value());
    return true;
}
