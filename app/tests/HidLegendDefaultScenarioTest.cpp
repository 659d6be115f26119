#include "Bridge.h"
#include "DefaultScenarioHub.h"

#include "QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The program's own road at start-up: the back ends of the default simulated scenario and the
// hub built from the default family list.
TEST(HidLegendDefaultScenario, HubListsBothHidLegendEnclosures)
{
    const DefaultScenarioHub hub;
    EXPECT_EQ("sim", hub.backends);

    const QString adapters = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    for (const char *entry : {"<Serial>ZADURIVUZIDEF001</Serial><SubDevice>133</SubDevice>",
                              "<Serial>DUNMARROWDEF001</Serial><SubDevice>134</SubDevice>"})
        EXPECT_TRUE(adapters.contains(QLatin1String(entry)))
                << entry << " in " << adapters.toStdString();

    // RAID 1 over two disks: one array of both.
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("ZADURIVUZIDEF001")));
    const QString vds = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
    EXPECT_TRUE(vds.contains(QLatin1String("<RAID>1</RAID>"))) << vds.toStdString();
    // JBOD: both disks stand alone.
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("DUNMARROWDEF001")));
    const QString pds = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    EXPECT_EQ(2, pds.count(QStringLiteral("<PD>"))) << pds.toStdString();
}

} // namespace
