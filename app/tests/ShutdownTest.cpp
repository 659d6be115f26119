/*
 * Checks the order in which things are destroyed when the application object goes: start-up runs,
 * each watched singleton reports its own destruction into the log the fake back ends also write
 * to, and the merged list is compared after the reset.
 */
#include "ApplicationFixture.h"

#include "ActualVersionHelper.h"
#include "Application.h"
#include "ApplicationPrivate.h"
#include "BackgroundTaskListModel.h"
#include "CurrentItemsAggregator.h"
#include "DiskFormatter.h"
#include "EventListModel.h"
#include "LanguageListModel.h"
#include "LogUI.h"
#include "Manager.h"
#include "RangeModel.h"

#include <string>
#include <vector>

namespace {

using ShutdownTest = ApplicationFixture;

TEST_F(ShutdownTest, DeviceLayerFirstThenTheHolderSingletonsInOrder)
{
    {
        // The engine and holder end with this block, before the application does; the singletons
        // must outlive them, as the null checks below require.
        QQmlEngine engine;
        std::unique_ptr<QObject> holder;
        ASSERT_NE(initApplication(engine, holder), nullptr);
    }
    using P = ApplicationPrivate;
    const std::pair<QObject *, const char *> watched[] = {
            {P::diskFormatter, "DiskFormatter"},
            {P::telemetryManager, "Manager"},
            {P::eventListModel, "EventListModel"},
            {P::backgroundTaskListModel, "BackgroundTaskListModel"},
            {P::rangeModel, "RangeModel"},
            {P::languageListModel, "LanguageListModel"},
            {P::actualVersionHelper, "ActualVersionHelper"},
            {P::currentItemsAggregator, "CurrentItemsAggregator"},
            {P::logUI, "LogUI"}};
    auto recorder = fakes.log;
    for (const auto &[object, name] : watched) {
        ASSERT_NE(object, nullptr) << name;
        // QObject emits destroyed from its base destructor, when the derived part is already gone,
        // so the handler uses only its captured copies.
        QObject::connect(object, &QObject::destroyed,
                         [recorder, name = std::string(name)] { recorder->add(name); });
    }
    // Entries left from start-up would precede "F:release" and break the exact comparison.
    recorder->clear();
    log.clear();

    app.reset();

    // Equality covers order, omissions and duplicates alike.
    EXPECT_EQ(recorder->entries(),
              (std::vector<std::string>{"F:release", "F:~", "DiskFormatter", "Manager",
                                        "EventListModel", "BackgroundTaskListModel", "RangeModel",
                                        "LanguageListModel", "ActualVersionHelper",
                                        "CurrentItemsAggregator", "LogUI"}));
    for (const auto &record : log.records())
        EXPECT_EQ(record.text.find("Possible side effects affected!"), std::string::npos)
                << record.text;
    EXPECT_EQ(P::logUI, nullptr);
    EXPECT_EQ(P::telemetryManager, nullptr);
}

} // namespace
