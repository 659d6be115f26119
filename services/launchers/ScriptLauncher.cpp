/*
 * Converts each argument with toString() before starting the process; a value without a text form,
 * such as a map, becomes an empty argument.
 */
#include "ScriptLauncher.h"

#include <QStringList>

ScriptLauncher::ScriptLauncher(QObject *parent)
    : QProcess(parent)
{}

ScriptLauncher::~ScriptLauncher() = default;

void ScriptLauncher::start(const QString &program, const QVariantList &arguments)
{
    QStringList texts;
    texts.reserve(arguments.size());
    for (const QVariant &argument : arguments)
        texts << argument.toString();
    QProcess::start(program, texts, QIODevice::ReadWrite);
}
