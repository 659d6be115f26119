/*
 * Checks the codes, times and equality of the record classes, and that a vector of records passes
 * through a queued call and a QVariant. The volume records take their time from the caller, while
 * DeviceConnectedData is stamped by the record clock when it is constructed. Tests that need a
 * known stamp hold a ClockGuard, which replaces that shared clock for its scope; the others read
 * the system clock.
 */
#include "BaseRAIDVolumeData.h"
#include "DeviceConnectedData.h"
#include "ExtendedRAIDVolumeData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Telemetry;

namespace {

// Freezes the record clock at one value. The clock is static state of ActionData, so the
// destructor hands back an empty function; SystemClockStampsNow counts on getting real time
// afterwards.
class ClockGuard
{
public:
    explicit ClockGuard(qint64 now)
    {
        ActionData::setClockForTesting([now] { return now; });
    }
    ~ClockGuard() { ActionData::setClockForTesting({}); }
};

QDateTime at(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

TEST(TelemetryRecords, CodesAndTimes)
{
    const ClockGuard clock(1'700'000'000'123);
    const BaseRAIDVolumeData created(BaseRAIDVolumeData::Created, at(5000), 1, 2);
    EXPECT_EQ(created.code(), 0);
    EXPECT_EQ(created.time(), 5000);
    EXPECT_EQ(created.raidMode(), 1);
    EXPECT_EQ(created.driveQuantity(), 2);

    // A local time keeps its instant.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(7000, Qt::OffsetFromUTC, 3600);
    // With the offset of 3600 seconds the wall clock shows 01:00:07, but the record must hold the
    // instant 7000, not 3607000.
    const ExtendedRAIDVolumeData alert(BaseRAIDVolumeData::Alert, local, 5, 4, 15);
    EXPECT_EQ(alert.code(), 2);
    EXPECT_EQ(alert.time(), 7000);
    EXPECT_EQ(alert.volumeStatus(), 15);

    const DeviceConnectedData connected(QStringLiteral("SN1"), 130, 0);
    EXPECT_EQ(connected.code(), 9);
    EXPECT_EQ(connected.time(), 1'700'000'000'123);
    EXPECT_EQ(connected.serial(), QStringLiteral("SN1"));
    EXPECT_EQ(connected.subDeviceType(), 130);
    EXPECT_EQ(connected.linkType(), 0);
}

TEST(TelemetryRecords, SystemClockStampsNow)
{
    // The stamp must lie between two readings of the system clock. Equality is allowed at both
    // ends, since all three can fall into the same millisecond.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const DeviceConnectedData connected(QStringLiteral("SN1"), 1, 1);
    EXPECT_GE(connected.time(), before);
    EXPECT_LE(connected.time(), QDateTime::currentMSecsSinceEpoch());
}

TEST(TelemetryRecords, EqualsTable)
{
    // The DeviceConnectedData pairs further down are stamped when constructed. The frozen clock
    // gives them all the time 42, so a pair differs only in the argument under test.
    const ClockGuard clock(42);
    struct Case
    {
        const char *name;
        std::function<ActionData::Ptr()> make;
        bool equalToReference;
    };
    const auto reference = [] { return std::make_shared<BaseRAIDVolumeData>(0, at(10), 1, 2); };
    const std::vector<Case> cases = {
            {"same", reference, true},
            {"other time", [] { return std::make_shared<BaseRAIDVolumeData>(0, at(11), 1, 2); },
             false},
            // The action code is not part of the comparison.
            {"other code", [] { return std::make_shared<BaseRAIDVolumeData>(1, at(10), 1, 2); },
             true},
            {"other level", [] { return std::make_shared<BaseRAIDVolumeData>(0, at(10), 5, 2); },
             false},
            {"other drives", [] { return std::make_shared<BaseRAIDVolumeData>(0, at(10), 1, 3); },
             false},
            // Same base fields, but another class: never equal, in either direction.
            {"extended",
             [] { return std::make_shared<ExtendedRAIDVolumeData>(0, at(10), 1, 2, 15); }, false},
    };
    const ActionData::Ptr ref = reference();
    for (const Case &c : cases) {
        const ActionData::Ptr other = c.make();
        EXPECT_EQ(ref->equals(*other), c.equalToReference) << c.name;
        // equals is virtual and dispatches on the left operand, so swapping the operands runs the
        // other class's override.
        EXPECT_EQ(other->equals(*ref), c.equalToReference) << c.name;
    }

    const ExtendedRAIDVolumeData a(2, at(10), 1, 2, 15);
    EXPECT_TRUE(a.equals(ExtendedRAIDVolumeData(2, at(10), 1, 2, 15)));
    EXPECT_FALSE(a.equals(ExtendedRAIDVolumeData(2, at(10), 1, 2, 1)));

    const DeviceConnectedData d(QStringLiteral("A"), 130, 0);
    EXPECT_TRUE(d.equals(DeviceConnectedData(QStringLiteral("A"), 130, 0)));
    EXPECT_FALSE(d.equals(DeviceConnectedData(QStringLiteral("B"), 130, 0)));
    EXPECT_FALSE(d.equals(DeviceConnectedData(QStringLiteral("A"), 131, 0)));
    EXPECT_FALSE(d.equals(DeviceConnectedData(QStringLiteral("A"), 130, 1)));
}

// The metatypes are registered under the names the lists' signals spell; a vector of records
// crosses the event loop and a QVariant sharing the records with the sender.
TEST(TelemetryRecords, VectorTravelsQueued)
{
    int argc = 1;
    char name[] = "records";
    char *argv[] = {name, nullptr};
    // The queued call needs an application object to be delivered. QCoreApplication keeps a
    // reference to argc and uses argv, so both must outlive it.
    QCoreApplication app(argc, argv);
    registerActionDataMetaTypes();
    // QMetaType::type looks a type up by its exact spelling and gives 0 for an unknown name.
    ASSERT_NE(QMetaType::type("std::vector<Telemetry::ActionData::Ptr>"), 0);
    ASSERT_NE(QMetaType::type("Telemetry::ActionData::Ptr"), 0);

    const auto record = std::make_shared<BaseRAIDVolumeData>(0, at(1), 1, 2);
    std::vector<ActionData::Ptr> received;
    QObject receiver;
    QMetaObject::invokeMethod(
            &receiver,
            [&received, records = std::vector<ActionData::Ptr>{record}] { received = records; },
            Qt::QueuedConnection);
    QVariant boxed = QVariant::fromValue(std::vector<ActionData::Ptr>{record});
    // Counted before the queued call runs. The three owners are the local pointer, the vector
    // captured by the lambda and the vector inside the QVariant.
    EXPECT_EQ(record.use_count(), 3);
    // The lambda runs here and not earlier; received is empty until then.
    app.processEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.front(), record);
    EXPECT_EQ(boxed.value<std::vector<ActionData::Ptr>>().front(), record);
}
