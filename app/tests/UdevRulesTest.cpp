// The generated udev rule against the code's own USB ids and the default scenario's enclosures.

#include "HidLegendConstants.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Yields the rules in file order, without empty lines and lines that start with #, so that a test
// can compare the list as a whole.
QStringList ruleLines()
{
    QFile file(QStringLiteral(NOLVA_UDEV_RULES_FILE));
    // Not fatal, because gtest's ASSERT macros return void and cannot stand in a function that
    // gives a list. When the open fails, the list comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.append(line);
    }
    return lines;
}

// The line that gives the enclosure's hidraw node to the active session's user, ids as sysfs
// writes them.
QString ruleFor(std::uint16_t vendorId, std::uint16_t productId)
{
    // Each id becomes four lowercase hex digits with leading zeros, so 0x42 would read 0042.
    return QStringLiteral("SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"%1\", "
                          "ATTRS{idProduct}==\"%2\", TAG+=\"uaccess\"")
            .arg(vendorId, 4, 16, QLatin1Char('0'))
            .arg(productId, 4, 16, QLatin1Char('0'));
}

// A scenario id: a number, or a text in C notation ("0x2F4C").
std::uint16_t scenarioId(const QJsonValue &value)
{
    // Base 0 lets the prefix choose the base: "0x2F4C" and "12108" give the same id. Text that is
    // no number gives 0.
    if (value.isString())
        return std::uint16_t(value.toString().toUInt(nullptr, 0));
    return std::uint16_t(value.toInt());
}

TEST(UdevRulesTest, OneUaccessLinePerNativeFamily)
{
    using namespace Nolva;
    const std::uint16_t maker = HidLegend::kVendorId;
    const QStringList expected = {
            ruleFor(maker, HidLegend::kProductIdZADUrivuzi2),
            ruleFor(maker, HidLegend::kProductIdDunmarrowDCv2PID0x1101),
            ruleFor(maker, TwoBay::kProductIdWendrel),
            ruleFor(maker, TwoBay::kProductIdTundroRaidPro),
            ruleFor(maker, TwoBay::kProductIdKorvel),
            ruleFor(maker, TwoBay::kProductIdTundroRaidShuttle),
            ruleFor(TwoBay::kParentVendorId, TwoBay::kProductIdEskvin),
    };
    // Whole lists are compared, so a missing, extra or reordered rule fails as well as a wrong id.
    EXPECT_EQ(ruleLines(), expected);
    // The expected list above comes from ruleFor itself; this literal pins the text it builds.
    EXPECT_EQ(ruleFor(0x2F4C, 0x10CB),
              "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"2f4c\", ATTRS{idProduct}==\"10cb\", "
              "TAG+=\"uaccess\"");
}

TEST(UdevRulesTest, EveryHidEnclosureOfTheDefaultScenarioMatchesOneLine)
{
    QFile file(QStringLiteral(NOLVA_DEFAULT_SCENARIO));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray devices =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("hid")).toArray();
    const QStringList lines = ruleLines();
    for (const QJsonValue &device : devices) {
        const QJsonObject entry = device.toObject();
        const QString rule = ruleFor(scenarioId(entry.value(QStringLiteral("vendorId"))),
                                     scenarioId(entry.value(QStringLiteral("productId"))));
        // A count of exactly 1 fails both for a device without a rule and for a rule written
        // twice. The check is not fatal, so the loop goes on to the remaining devices.
        EXPECT_EQ(lines.count(rule), 1) << rule.toStdString();
    }
}

} // namespace
