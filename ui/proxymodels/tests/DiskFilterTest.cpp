#include "ArrayTemplatePDFilterProxyModel.h"
#include "AssignedOnlyPDFilterProxyModel.h"
#include "AvailablePDsForRebuildPackageVDProxyModel.h"
#include "AvailablePackageVDTargetFilter.h"
#include "DedicatedSpareFreeFilterProxyModel.h"
#include "EncryptedPDFilterProxyModel.h"
#include "FreePDFilterProxyModel.h"
#include "GlobalSpareProxyModel.h"

#include "Bridge.h"
#include "ListBackend.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ProxyModels;

namespace {

const QString A = QStringLiteral("SERIAL-A");

// The id fills both the ID and the serial, so disk 1 has the serial "S1". An array of -1 stands
// for a disk in no array.
QString diskXml(int id, int status, int array)
{
    return QStringLiteral("<PD><ID>%1</ID><Serial>S%1</Serial><PDStatus>%2</PDStatus>"
                          "<PackageVDID>%3</PackageVDID><Size>1000</Size></PD>")
            .arg(id)
            .arg(status)
            .arg(array);
}

// Without migration the SupportMigration element is left out altogether rather than written as 0,
// so the tests also rely on an absent flag being read as false.
QString arrayXml(int id, bool migration)
{
    return QStringLiteral("<PackageVD><ID>%1</ID><Name>Array %1</Name><RAID>5</RAID>"
                          "<VDStatus>15</VDStatus><VDBGAType>0</VDBGAType>%2</PackageVD>")
            .arg(id)
            .arg(migration ? QStringLiteral("<SupportMigration>1</SupportMigration>") : QString());
}

// Source order puts the array's free dedicated spare (2) before the free global spare (3).
const QList<std::pair<int, int>> Disks = {
        {2, 1},   // 0: assigned to array 1
        {1, -1},  // 1: free
        {65, 1},  // 2: free dedicated spare of array 1
        {5, -1},  // 3: free global spare
        {66, 1},  // 4: dedicated spare, assigned
        {97, 2},  // 5: free dedicated spare under media patrol
        {512, 2}, // 6: encrypted
        {6, 2},   // 7: global spare, assigned
        {65, 2},  // 8: free dedicated spare of array 2
};

class DiskFilterTest : public ::testing::Test
{
protected:
    DiskFilterTest()
    {
        fake = install.backend();
        fake->setAdapters(listXml("Adapters", {adapterXml(A, 0, 4)}));
        Bridge::selectAdapter(A);
        setDisks(Disks);
    }

    // Replaces the whole disk list and refetches it into the shared model. A disk's position
    // becomes its id: {5, -1} at index 3 is disk 3 with status 5 and no array. Every disk is given
    // both as a single answer and inside the list, from the same XML. A shorter list does not
    // touch single answers set earlier for higher ids.
    void setDisks(const QList<std::pair<int, int>> &disks)
    {
        QStringList elements;
        for (int id = 0; id < disks.size(); ++id) {
            elements.append(diskXml(id, disks.at(id).first, disks.at(id).second));
            fake->setSingle("PD", QString::number(id), elements.last());
        }
        fake->setList("PD", listXml("PDs", elements));
        Models::PDListModel::instance(nullptr, nullptr)->fetchAll();
    }

    // Reads the ids in the proxy's own row order, so comparing the result checks sorting as well
    // as membership.
    static QList<int> ids(const AbstractSortFilterProxyModel &proxy)
    {
        QList<int> result;
        for (int row = 0; row < proxy.count(); ++row)
            result.append(proxy.get(row, QStringLiteral("id")).toInt());
        return result;
    }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    // QCoreApplication keeps references to argc and argv, so these members must be declared before
    // it and outlive it.
    int argc = 1;
    char program[5] = "test";
    char *argv[1] = {program};
    QCoreApplication application{argc, argv};
};

TEST_F(DiskFilterTest, EachFilterShowsItsDisks)
{
    // Stops here if the source is not fully loaded; otherwise the mismatches below would be blamed
    // on the filters.
    ASSERT_EQ(Models::PDListModel::instance(nullptr, nullptr)->count(), Disks.size());
    struct Case
    {
        const char *label;
        // A factory rather than a proxy, so that one proxy at a time exists, built after the disks
        // are loaded and gone before the next case.
        std::function<std::unique_ptr<AbstractSortFilterProxyModel>()> make;
        QList<int> shown;
    };
    const auto templateFilter = [](int array, const QList<int> &target) {
        auto proxy = std::make_unique<ArrayTemplatePDFilterProxyModel>();
        proxy->setPackageVDID(array);
        proxy->setTargetDisks(target);
        return proxy;
    };
    const Case cases[] = {
            {"template of no array: the disks of no array",
             [&] { return templateFilter(-1, {}); },
             {1, 3}},
            {"template with a free target disk",
             [&] { return templateFilter(1, {1}); },
             {0, 1, 2, 4}},
            {"template by disks and spare lists",
             [] {
                 // No disk belongs to array 7, so 6 and 8 come from the two lists alone. 42 names
                 // no existing disk and adds no row.
                 auto proxy = std::make_unique<ArrayTemplatePDFilterProxyModel>();
                 proxy->setPackageVDID(7);
                 proxy->setDisks({6});
                 proxy->setSpareDisks({8, 42});
                 return proxy;
             },
             {6, 8}},
            {"assigned only hides the free target disk",
             [] {
                 // Array 1 holds disks 0, 2 and 4. Disk 2 (status 65) is still a free spare and
                 // drops out, as does target disk 1, which is in no array.
                 auto proxy = std::make_unique<AssignedOnlyPDFilterProxyModel>();
                 proxy->setPackageVDID(1);
                 proxy->setTargetDisks({1});
                 return proxy;
             },
             {0, 4}},
            {"free dedicated spares among the listed ones",
             [] {
                 // Disk 4 (66) is listed but assigned, and disk 8 (65) is free but not listed, so
                 // both stay out. Disk 5 passes with 97, so a plain comparison with 65 would not
                 // be enough.
                 auto proxy = std::make_unique<DedicatedSpareFreeFilterProxyModel>();
                 proxy->setSpareDisks({2, 4, 5});
                 return proxy;
             },
             {2, 5}},
            {"encrypted", [] { return std::make_unique<EncryptedPDFilterProxyModel>(); }, {6}},
            {"free", [] { return std::make_unique<FreePDFilterProxyModel>(); }, {1}},
            {"unassigned global spares",
             [] { return std::make_unique<GlobalSpareProxyModel>(); },
             {3}},
    };
    for (const Case &c : cases) {
        const auto proxy = c.make();
        EXPECT_EQ(ids(*proxy), c.shown) << c.label;
    }
}

// Disk 1 is the single row that passes, so proxy row 0 stands for source row 1 in all the mappings
// below.
TEST_F(DiskFilterTest, BaseAccessAndMapping)
{
    FreePDFilterProxyModel free;
    {
        LogCapture log;
        EXPECT_EQ(free.roleForName(QStringLiteral("noSuchRole")), -1);
        // Checked before get() runs, so the demand for silence covers roleForName() alone.
        EXPECT_TRUE(log.records().empty());
        EXPECT_FALSE(free.get(0, QStringLiteral("noSuchRole")).isValid());
    }

    const QVariantMap row = free.get(0);
    EXPECT_EQ(row.value(QStringLiteral("id")).toInt(), 1);
    EXPECT_EQ(row.value(QStringLiteral("serial")).toString(), QStringLiteral("S1"));
    // Row 5 exists in the source but not in the one-row view; a row past the end yields no id.
    EXPECT_FALSE(free.get(5).value(QStringLiteral("id")).isValid());

    EXPECT_EQ(free.mapToSource(0), 1);
    EXPECT_EQ(free.mapToSource(1), -1);
    EXPECT_EQ(free.mapToSource(-1), -1);
    EXPECT_EQ(free.mapFromSource(1), 0);
    // Source row 0 exists but is filtered out, which maps to -1 just like a row out of range.
    EXPECT_EQ(free.mapFromSource(0), -1);
    // Disk 3 is hidden by the filter, yet sourceData() must still read it, by role name or by role
    // number.
    const QModelIndex source = free.sourceModel()->index(3, 0);
    EXPECT_EQ(free.sourceData(source, QStringLiteral("pdStatus")).toInt(), 5);
    EXPECT_EQ(free.sourceData(source, free.roleForName(QStringLiteral("id"))).toInt(), 3);

    // A new free disk arrives: the view follows the source and says so.
    QSignalSpy count(&free, &AbstractSortFilterProxyModel::countChanged);
    auto more = Disks;
    more.append({32, -1});
    setDisks(more);
    EXPECT_EQ(ids(free), (QList<int>{1, 9}));
    // A refetch may announce the count more than once, so just a lower bound is checked.
    EXPECT_GE(count.count(), 1);
    EXPECT_EQ(free.property("count").toInt(), 2);
}

TEST_F(DiskFilterTest, ArrayTargetFilter)
{
    const QStringList arrays = {arrayXml(1, true), arrayXml(2, false)};
    fake->setList("PackageVD", listXml("PackageVDs", arrays));
    for (int id = 1; id <= 2; ++id)
        fake->setSingle("PackageVD", QString::number(id), arrays.at(id - 1));
    auto *list = Models::PackageVDListModel::instance(nullptr, nullptr);
    list->fetchAll();
    ASSERT_EQ(list->count(), 2);
    // Confirms that the flags came through the XML, since the filter results below depend on them.
    ASSERT_TRUE(list->items().at(0)->supportMigration());
    ASSERT_FALSE(list->items().at(1)->supportMigration());

    AvailablePackageVDTargetFilter filter;
    // With no target role chosen the filter shows nothing, rather than every array.
    EXPECT_EQ(filter.count(), 0);
    EXPECT_EQ(filter.property("targetRole").toString(), QString());
    filter.setProperty("targetRole", QStringLiteral("supportMigration"));
    EXPECT_EQ(filter.property("targetRole").toString(), QStringLiteral("supportMigration"));
    ASSERT_EQ(filter.count(), 1);
    EXPECT_EQ(filter.get(0, QStringLiteral("id")).toInt(), 1);
    // An unknown role does not leave the previous one in force: supportMigration is dropped and
    // array 1 disappears again.
    filter.setProperty("targetRole", QStringLiteral("noSuchFlag"));
    EXPECT_EQ(filter.property("targetRole").toString(), QString());
    EXPECT_EQ(filter.count(), 0);
}

TEST_F(DiskFilterTest, RebuildCandidates)
{
    AvailablePDsForRebuildPackageVDProxyModel rebuild;
    QSignalSpy changed(&rebuild, &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    // Every disk while no array is chosen, by status: free (1), assigned (2), global spare (5).
    EXPECT_EQ(rebuild.availableDiskCount(), Disks.size());
    EXPECT_EQ(rebuild.availableDisks().mid(0, 3), (QList<int>{1, 0, 3}));

    struct Case
    {
        int array;
        int missing;
        QList<int> available;
        QList<int> spares;
        bool enough;
    };
    // One proxy serves all the cases, so each starts from the previous array and count. In the
    // first, two disks are missing and one spare is listed, yet it counts as enough with two disks
    // available. The second changes just the count, which empties the spares. In the third, disk 5
    // (97) belongs to array 2 but is not expected among the candidates.
    const Case cases[] = {
            // The global spare (5) sorts before the array's dedicated spare (65).
            {1, 2, {3, 2}, {3}, true},
            {1, 0, {3, 2}, {}, true},
            // Another array's dedicated spares and the free disk (status 1) never show.
            {2, 1, {3, 8}, {3}, true},
    };
    for (const Case &c : cases) {
        changed.clear();
        rebuild.setPackageVDID(c.array);
        rebuild.setMissingDiskCount(c.missing);
        EXPECT_EQ(rebuild.availableDisks(), c.available) << c.array << "/" << c.missing;
        EXPECT_EQ(rebuild.spareDisks(), c.spares) << c.array << "/" << c.missing;
        EXPECT_EQ(rebuild.spareDiskCount(), c.spares.size());
        EXPECT_EQ(rebuild.diskCountEnough(), c.enough);
        EXPECT_GE(changed.count(), 1);
    }

    // No free spare at all while the array misses one disk.
    setDisks({{2, 1}, {1, -1}});
    // Array 2 and a count of 1 are still set from the last case, so the empty result comes from
    // the new disks, not from this call.
    rebuild.setMissingDiskCount(1);
    EXPECT_TRUE(rebuild.availableDisks().isEmpty());
    EXPECT_FALSE(rebuild.diskCountEnough());

    // A global spare that appears later is announced, so "enough" is read again.
    changed.clear();
    // No setter is called after the spy is cleared, so the signal must come from the source change
    // itself. The new spare takes id 2.
    setDisks({{2, 1}, {1, -1}, {5, -1}});
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(rebuild.diskCountEnough());
}

TEST_F(DiskFilterTest, RebuildOverRowsWithoutItsRoles)
{
    QStandardItemModel bare;
    bare.setItemRoleNames({{Qt::UserRole + 1, "id"}});
    for (int i = 0; i < 2; ++i) {
        auto *item = new QStandardItem;
        item->setData(i, Qt::UserRole + 1);
        bare.appendRow(item);
    }
    AvailablePDsForRebuildPackageVDProxyModel rebuild;
    // Set before the log capture starts, so that the first warning recorded belongs to the change
    // of source.
    rebuild.setPackageVDID(1);
    LogCapture log;
    rebuild.setSourceModel(&bare);
    // Without the status role both rows are kept, not hidden; the filter reports the gap with a
    // warning.
    EXPECT_EQ(rebuild.rowCount(), 2);
    const auto warnings = log.texts(LogCapture::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.front(), "Missing filtering role: pdStatus");

    QStandardItemModel noIds;
    noIds.appendRow(new QStandardItem);
    noIds.setItemRoleNames({{Qt::UserRole + 2, "pdStatus"}});
    rebuild.setSourceModel(&noIds);
    // Drops whatever the change of source logged, so the exact comparison below covers just the
    // reading of availableDisks().
    log.clear();
    EXPECT_TRUE(rebuild.availableDisks().isEmpty());
    EXPECT_EQ(log.texts(LogCapture::Warning), std::vector<std::string>{"Missing role: id"});
}

} // namespace
