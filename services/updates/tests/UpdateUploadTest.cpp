/*
 * Drives the RAID firmware upload of ActualVersionHelper against a fake back end whose "Upload"
 * code switches from failure to success, and checks that telemetry is emitted only for an upload
 * that starts. The three attempts share one helper and build on each other: the failed one leaves
 * no record, the accepted one leaves the upload in progress, and the last one runs into that
 * state.
 */
#include "ActualVersionHelper.h"

#include "Bridge.h"
#include "CurrentItemsAggregator.h"
#include "FakeBridgeWrapperPrivate.h"
#include "FirmwareUpdateData.h"
#include "FirmwareUploader.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The update checker's firmware upload over one scripted back end with adapter S1 selected.
TEST(UpdateUpload, RecordsOnlyAStartedUpload)
{
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
    QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
    FakeBackends fakes{{"A"}};
    Bridge::setBackendFactories(fakes.factories());
    // The factories are set before this call, and fakes[0] is scripted only after it. The adapter
    // list must be in place before S1 is selected.
    Bridge::adapterWrapper();
    fakes[0]->adapters = adaptersXml({{"S1", 0, 3}});
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));

    ProxyModels::CurrentItemsAggregator aggregator;
    Helpers::ActualVersionHelper helper(&aggregator, nullptr);
    auto adapter = std::make_shared<Models::AdapterItem>();
    adapter->setFirmware(QStringLiteral("2.0.3.1000"));
    aggregator.setCurrentAdapterItemPtr(adapter);
    std::vector<Telemetry::ActionData::Ptr> records;
    QObject::connect(&helper, &Helpers::ActualVersionHelper::telemetryRecordFound,
                     [&records](Telemetry::ActionData::Ptr record) { records.push_back(record); });

    // A non-zero code makes the back end turn the upload down.
    fakes[0]->commandCodes["Upload"] = 1;
    EXPECT_FALSE(helper.uploadRAIDFirmware(QUrl::fromLocalFile(QStringLiteral("/fw/image.bin"))));
    EXPECT_TRUE(records.empty());

    fakes[0]->commandCodes["Upload"] = 0;
    EXPECT_TRUE(helper.uploadRAIDFirmware(QStringLiteral("/fw/image.bin")));
    EXPECT_TRUE(helper.preparedRAIDFirmwareUploader()->inProgress());
    ASSERT_EQ(records.size(), 1U);
    const auto *record = dynamic_cast<const Telemetry::FirmwareUpdateData *>(records[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->code(), Telemetry::FirmwareUpdateData::RaidFirmware);
    EXPECT_EQ(record->initialVersion(), QStringLiteral("2.0.3.1000"));
    EXPECT_TRUE(record->finalVersion().isEmpty());

    // a second upload while the flash runs is refused and not recorded
    EXPECT_FALSE(helper.uploadRAIDFirmware(QStringLiteral("/fw/image.bin")));
    EXPECT_EQ(records.size(), 1U);

    // Bridge is reached through static calls, so its wrapper and uploading flag would outlive this
    // test's locals.
    Bridge::releaseAdapterWrapper();
    Bridge::setFirmwareUploading(false);
}

} // namespace
