// The interface's documents come compiled with the program: loading every QML document of the
// resources, with the program's registrations, compiles nothing at run time. The QML engine saves
// what it compiles to its disk cache, in the cache folder that test-env makes private to the test,
// so a document (or a script it imports) that was not compiled ahead of time leaves a file there,
// named by a hash of its resource path.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>

#include <gtest/gtest.h>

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

// The resource files whose cache files are in folder, by the engine's naming: the SHA-1 of the
// resource path, then the file's suffix with a "c" added. Qt's own modules outside the resources
// (the graphical effects) are compiled at their first use and left out.
QStringList compiledAtRunTime(const QString &folder)
{
    QHash<QString, QString> sources;
    for (const QString &file :
         filesBelow(QStringLiteral(":/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")})) {
        const QString hash = QString::fromLatin1(
                QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha1).toHex());
        sources.insert(hash + QLatin1Char('.') + QFileInfo(file).completeSuffix() +
                               QLatin1Char('c'),
                       file);
    }
    QStringList compiled;
    for (const QString &file : filesBelow(folder, {})) {
        const QString source = sources.value(QFileInfo(file).fileName());
        if (!source.isEmpty())
            compiled.append(source);
    }
    return compiled;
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

    const QStringList documents = filesBelow(QStringLiteral(":/qml"), {QStringLiteral("*.qml")});
    ASSERT_GT(documents.size(), 100);
    QQmlEngine engine;
    for (const QString &document : documents) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc") + document));
        EXPECT_TRUE(component.isReady()) << qPrintable(component.errorString());
    }
    const QStringList compiled = compiledAtRunTime(cache);
    EXPECT_TRUE(compiled.isEmpty())
            << "compiled at run time: " << qPrintable(compiled.join(QStringLiteral(", ")));
}

} // namespace
