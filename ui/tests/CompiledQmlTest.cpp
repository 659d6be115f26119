// The interface's documents come compiled with the program: loading every QML document of the
// resources, with the program's registrations, compiles nothing at run time. The QML engine saves
// what it compiles to its disk cache, in the cache folder that test-env makes private to the test,
// so a document (or a script it imports) that was not compiled ahead of time leaves a file there,
// named by a hash of its resource path. A document written for the test, which nothing compiled
// ahead of time, must leave its file there under that name: otherwise the engine saves nothing,
// or names its files otherwise, and the check would find nothing to check.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int minimalPlatform()
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    return 1;
}

QStringList filesBelow(const QString &folder, const QStringList &patterns)
{
    QStringList files;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// The name of the cache file of the document at path (a resource path or a file's absolute path),
// by the engine's naming: the SHA-1 of the path, then the file's suffix with a "c" added.
QString cacheFileName(const QString &path)
{
    const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
    return hash + QLatin1Char('.') + QFileInfo(path).completeSuffix() + QLatin1Char('c');
}

// The resource files whose cache files are in folder. Qt's own modules outside the resources
// (the graphical effects) are compiled at their first use and left out.
QStringList compiledAtRunTime(const QString &folder)
{
    QHash<QString, QString> sources;
    for (const QString &file :
         filesBelow(QStringLiteral(":/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}))
        sources.insert(cacheFileName(file), file);
    QStringList compiled;
    for (const QString &file : filesBelow(folder, {})) {
        const QString source = sources.value(QFileInfo(file).fileName());
        if (!source.isEmpty())
            compiled.append(source);
    }
    return compiled;
}

// The documents that a qmldir of the resources names as singletons. The engine loads such a
// document by itself only once an import of its folder has made it a type: before, it refuses it
// ("pragma Singleton files cannot be used by QQmlComponent") and keeps that refusal for every
// document that imports it later.
QStringList singletonDocuments()
{
    QStringList found;
    for (const QString &qmldir : filesBelow(QStringLiteral(":/qml"), {QStringLiteral("qmldir")})) {
        QFile file(qmldir);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString folder = QFileInfo(qmldir).path();
        while (!file.atEnd()) {
            const QStringList words =
                    QString::fromUtf8(file.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() == 4 && words.at(0) == QLatin1String("singleton"))
                found.append(folder + QLatin1Char('/') + words.at(3).trimmed());
        }
    }
    return found;
}

TEST(CompiledQmlTest, LoadingEveryDocumentCompilesNothing)
{
    int argc = minimalPlatform();
    char name[] = "ui_compiled_qml_tests";
    char *argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                          QStringLiteral("/qmlcache");
    ASSERT_TRUE(filesBelow(cache, {}).isEmpty()) << "the cache folder is not the test's own";

    QStringList documents = filesBelow(QStringLiteral(":/qml"), {QStringLiteral("*.qml")});
    ASSERT_GT(documents.size(), 100);
    // The singletons last, once the documents that import them have made them types.
    const QStringList singletons = singletonDocuments();
    ASSERT_FALSE(singletons.isEmpty());
    std::stable_partition(documents.begin(), documents.end(), [&singletons](const QString &path) {
        return !singletons.contains(path);
    });
    QQmlEngine engine;
    for (const QString &document : documents) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + document));
        EXPECT_TRUE(component.isReady()) << qPrintable(component.errorString());
    }

    // The control: a document compiled here, whose cache file the check must be able to see.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString control =
            QFileInfo(folder.path()).canonicalFilePath() + QStringLiteral("/CompiledHere.qml");
    {
        QFile file(control);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.15\nItem { property int compiledHere: 1 }\n");
    }
    QQmlComponent compiledHere(&engine, QUrl::fromLocalFile(control));
    ASSERT_TRUE(compiledHere.isReady()) << qPrintable(compiledHere.errorString());
    QStringList names;
    for (const QString &file : filesBelow(cache, {}))
        names.append(QFileInfo(file).fileName());
    ASSERT_TRUE(names.contains(cacheFileName(control)))
            << "a document compiled at run time left no file named "
            << qPrintable(cacheFileName(control)) << " in " << qPrintable(cache)
            << ", which holds: " << qPrintable(names.join(QStringLiteral(", ")))
            << "; the check below would find nothing";

    const QStringList compiled = compiledAtRunTime(cache);
    EXPECT_TRUE(compiled.isEmpty())
            << "compiled at run time: " << qPrintable(compiled.join(QStringLiteral(", ")));
}

} // namespace
