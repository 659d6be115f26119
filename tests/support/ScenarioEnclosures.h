#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace Nolva::Test {

// The number of enclosures a scenario file attaches: the controller's adapters and the devices
// of its "hid" section; none when the file cannot be read.
inline std::optional<int> scenarioEnclosures(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
    return scenario.value(QStringLiteral("controller"))
                   .toObject()
                   .value(QStringLiteral("adapters"))
                   .toArray()
                   .size() +
           scenario.value(QStringLiteral("hid")).toArray().size();
}

} // namespace Nolva::Test
