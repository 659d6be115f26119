/*
 * Runs the create-array wizard model end to end against a simulated controller reached through the
 * bridge library. The set-up goes in order: the scenario variable and the library path are set
 * first, then the application object is built, and only then are the adapter and disk lists
 * fetched, ahead of the model that offers levels and disks.
 */
#include "AdapterListModel.h"
#include "BridgeLibrary.h"
#include "CreateArrayWizardProxyModel.h"
#include "ExtendedRAIDItem.h"
#include "PDListModel.h"

#include "QtPrinters.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The create-array model over libzrbridge.so, loaded by path, and the simulated controller with
// one Thunderbolt enclosure (levels 0, 1, 5, 6, 10; three free disks): over two disks only the
// levels the controller's dry run accepts are offered.
TEST(CreateArrayWizardBridge, TwoDisksOfferWhatTheControllerAccepts)
{
    ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", NOLVA_THUNDERBOLT_SCENARIO, 1), 0);
    Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    int argc = 1;
    // QCoreApplication keeps referring to argc and argv, so they are locals declared before it and
    // outlive it.
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);

    auto *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
    ASSERT_TRUE(adapters->fetchAll());
    ASSERT_NE(adapters->currentItem(), nullptr);
    auto *disks = Models::PDListModel::instance(nullptr, nullptr);
    disks->fetchAll();
    ASSERT_EQ(disks->count(), 3);

    ProxyModels::CreateArrayWizardProxyModel model;
    QList<int> levels;
    for (QObject *object : model.supportRAIDMode())
        levels.append(qobject_cast<ProxyModels::SimpleRAIDItem *>(object)->type());
    // Levels are compared as enumeration values, not as level names, hence 16 in the last place.
    EXPECT_EQ(levels, (QList<int>{0, 1, 5, 6, 16}));
    EXPECT_EQ(model.availablePD().size(), 3);

    model.calculateRAIDListForDisks({1, 2});
    QList<int> offered;
    for (QObject *object : model.calculateRAIDList()) {
        auto *item = qobject_cast<ProxyModels::ExtendedRAIDItem *>(object);
        offered.append(item->type());
        EXPECT_GT(item->availableSize(), 0u);
        EXPECT_EQ(item->paritySize(), 0u);
        // Of the two levels expected here only RAID 1 keeps a second copy; striping has no
        // redundancy to report.
        if (item->type() == EnumTypes::RAID_1)
            EXPECT_GT(item->mirrorSize(), 0u);
        else
            EXPECT_EQ(item->mirrorSize(), 0u);
    }
    EXPECT_EQ(offered, (QList<int>{0, 1}));
}

} // namespace
