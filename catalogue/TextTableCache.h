#pragma once

#include <QMap>
#include <QString>

namespace Models {

// Translated text tables, built once per language. A table is built by its builder at its first
// use and kept until the application's language changes: QCoreApplication::installTranslator and
// removeTranslator send QEvent::LanguageChange to the application object, which empties the
// cache, so texts follow a switch. Tables are cached only on the application's thread while an
// application object exists; elsewhere every call builds afresh. Thread-safe.
class TextTableCache
{
public:
    using Table = QMap<int, QString>;
    using Builder = Table (*)();

    // A copy (implicitly shared) of the builder's table in the language in force.
    static Table table(Builder builder);

    // Forgets every table.
    static void clear();
};

} // namespace Models
