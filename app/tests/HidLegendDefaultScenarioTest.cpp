#include "BackendSelection.h"
#include "Backends.h"
#include "Bridge.h"
#include "BridgeLibrary.h"

#include "QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The program's own road at start-up: the back ends of the default simulated scenario and the
// hub built from the default family list.
TEST(HidLegendDefaultScenario, HubListsBothHidLegendEnclosures)
{
    ASSERT_EQ(::unsetenv("NOLVA_SIM_SCENARIO"), 0);
    ASSERT_EQ(::setenv("NOLVA_PLATFORM", "sim", 1), 0);
    Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    const Nolva::Platform::BackendSelection selection = Nolva::Platform::installSelectedBackends();
    EXPECT_EQ("sim", selection.name);
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);
    Bridge::setBackendFactories(Bridge::defaultBackendFactories());
    Bridge::createAdapterWrapper();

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

    Bridge::releaseAdapterWrapper();
    Nolva::Platform::installBackends({});
}

} // namespace
