#include "Bridge.h"
#include "DefaultScenarioHub.h"

#include "QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The program's own road at start-up: the back ends of the default simulated scenario and the
// hub built from the default family list.
TEST(TwoBayDefaultScenario, HubListsEveryTwoBayFamilyBesideTheController)
{
    const DefaultScenarioHub hub;
    EXPECT_EQ("sim", hub.backends);

    const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    for (const char *subDevice : {"128", "129", "130", "131", "257"})
        EXPECT_TRUE(adapters.contains(
                QStringLiteral("<SubDevice>%1</SubDevice>").arg(QLatin1String(subDevice))))
                << subDevice << " in " << adapters.toStdString();
    for (const char *serial : {"WENDRELDEF0001", "TUNDROPRODEF0001", "KORVELDEF0001",
                               "SHUTTLEDEF0001", "ESKVINDEF0001", "NV8T23A00117"})
        EXPECT_TRUE(adapters.contains(QLatin1String(serial)))
                << serial << " in " << adapters.toStdString();

    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("KORVELDEF0001")));
    const QString pds = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    // Korvel shows its two disks in JBOD.
    EXPECT_EQ(2, pds.count(QStringLiteral("<PD>"))) << pds.toStdString();
}

} // namespace
