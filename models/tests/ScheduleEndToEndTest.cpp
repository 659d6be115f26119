#include "AdapterListModel.h"
#include "Bridge.h"
#include "BridgeLibrary.h"
#include "PackageVDListModel.h"
#include "ScheduleListModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <SimController.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Models;

namespace {

// Two controller enclosures whose serials differ only in a letter outside ASCII, each with one
// array, over a private copy of libzrbridge.so (so db.xml lies in the test's own folder).
const char *const TwinScenario = R"({"controller": {"adapters": [
    {"serial": "NV\u00e9TWIN", "subDevice": 1, "raidLevels": [1],
     "disks": [{"id": 1, "sizeKiB": 1000000}, {"id": 2, "sizeKiB": 1000000}],
     "arrays": [{"dgId": 0, "name": "Studio", "raid": 1, "members": [1, 2]}]},
    {"serial": "NV\u00fcTWIN", "subDevice": 1, "raidLevels": [1],
     "disks": [{"id": 1, "sizeKiB": 1000000}, {"id": 2, "sizeKiB": 1000000}],
     "arrays": [{"dgId": 0, "name": "Vault", "raid": 1, "members": [1, 2]}]}]}})";

class ScheduleEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString scenario = folder.filePath(QStringLiteral("twins.json"));
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TwinScenario);
        file.close();
        ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", QFile::encodeName(scenario).constData(), 1), 0);
        const QString library = folder.filePath(QStringLiteral("libzrbridge.so"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZRBRIDGE_LIBRARY), library));
        Nolva::Quintor::BridgeLibrary::setPath(QFile::encodeName(library).toStdString());
    }

    // Makes enclosure `row` current with its array, as its page shows them.
    void open(int row)
    {
        AdapterListModel &adapters = *AdapterListModel::instance(nullptr, nullptr);
        adapters.extendItem(row);
        ASSERT_EQ(adapters.currentItemPtr(), adapters.items().at(row));
        PackageVDListModel &arrays = *PackageVDListModel::instance(nullptr, nullptr);
        ASSERT_TRUE(arrays.fetchAll());
        ASSERT_NE(arrays.currentItem(), nullptr);
    }

    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    QTemporaryDir folder;
};

// Each twin's page lists the schedule made on it, under the serial the enclosure is listed by,
// with its own array as the target; the other twin's page does not.
TEST_F(ScheduleEndToEndTest, EachTwinsPageListsItsOwnSchedule)
{
    AdapterListModel &adapters = *AdapterListModel::instance(nullptr, nullptr);
    ScheduleListModel &schedules = *ScheduleListModel::instance(nullptr, nullptr);
    ASSERT_TRUE(adapters.fetchAll());
    ASSERT_EQ(adapters.items().size(), 2);
    const QString serials[] = {adapters.items().at(0)->serial(), adapters.items().at(1)->serial()};
    ASSERT_NE(serials[0], serials[1]);
    const QString names[] = {QStringLiteral("Studio"), QStringLiteral("Vault")};

    for (int row = 0; row < 2; ++row) {
        open(row);
        ASSERT_TRUE(schedules.addSchedule(EnumTypes::VDBGA_CheckOnly, EnumTypes::Schedule_Weekly,
                                          QTime(9, 30), QDate(2026, 3, 4), 3));
    }
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(serials[row].toStdString());
        open(row);
        ASSERT_TRUE(schedules.fetchAll());
        ASSERT_EQ(schedules.rowCount(), 2);
        int own = 0;
        for (const ScheduleItem::Ptr &item : schedules.items()) {
            if (item->adapterSN() != serials[row]) {
                EXPECT_EQ(item->target(), QStringLiteral("---"));
                continue;
            }
            ++own;
            EXPECT_EQ(item->target(), names[row]);
        }
        EXPECT_EQ(own, 1);
    }
}

// Annex, Vault and Travel, each with one array, serials of their own.
const char *const ThreeScenario = R"({"controller": {"adapters": [
    {"serial": "NVANNEX001", "subDevice": 1, "raidLevels": [1],
     "disks": [{"id": 1, "sizeKiB": 1000000}, {"id": 2, "sizeKiB": 1000000}],
     "arrays": [{"dgId": 0, "name": "Annex", "raid": 1, "members": [1, 2]}]},
    {"serial": "NVVAULT001", "subDevice": 1, "raidLevels": [1],
     "disks": [{"id": 1, "sizeKiB": 1000000}, {"id": 2, "sizeKiB": 1000000}],
     "arrays": [{"dgId": 0, "name": "Vault", "raid": 1, "members": [1, 2]}]},
    {"serial": "NVTRAVEL01", "subDevice": 1, "raidLevels": [1],
     "disks": [{"id": 1, "sizeKiB": 1000000}, {"id": 2, "sizeKiB": 1000000}],
     "arrays": [{"dgId": 0, "name": "Travel", "raid": 1, "members": [1, 2]}]}]}})";

// The serials of the rows db.xml holds, in file order.
QStringList storedSerials(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no db.xml)")};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList serials;
    const QRegularExpression serial(QStringLiteral("<SN>([^<]*)</SN>"));
    for (auto it = serial.globalMatch(text); it.hasNext();)
        serials << it.next().captured(1);
    return serials;
}

// The wizard's job is stored for the enclosure chosen: after the controller numbers its
// enclosures anew with nothing arriving or leaving, while the adapter list keeps the numbers it
// read before through the event polls, Save stores the job with the chosen enclosure's serial,
// and the question the wizard asks first is answered for that enclosure too.
TEST_F(ScheduleEndToEndTest, AJobIsStoredForTheEnclosureChosenAfterARenumbering)
{
    QFile scenario(folder.filePath(QStringLiteral("twins.json")));
    ASSERT_TRUE(scenario.open(QIODevice::WriteOnly | QIODevice::Truncate));
    scenario.write(ThreeScenario);
    scenario.close();
    AdapterListModel &adapters = *AdapterListModel::instance(nullptr, nullptr);
    ScheduleListModel &schedules = *ScheduleListModel::instance(nullptr, nullptr);
    ASSERT_TRUE(adapters.fetchAll());
    ASSERT_EQ(adapters.items().size(), 3);
    const QString path = folder.filePath(QStringLiteral("db.xml"));
    open(1);
    const QString serial = adapters.items().at(1)->serial();
    ASSERT_EQ(adapters.items().at(1)->id(), 1);
    // Travel, Annex, Vault: the number 1 is Annex's now.
    Nolva::Sim::SimController::instance().reorderAtRescan({2, 0, 1});
    Bridge::getEvent();
    ASSERT_EQ(adapters.items().at(1)->id(), 1) << "the list keeps its numbers";
    EXPECT_EQ(schedules.checkCurrentAdapter(), 0);
    ASSERT_TRUE(schedules.addSchedule(EnumTypes::VDBGA_CheckOnly, EnumTypes::Schedule_Weekly,
                                      QTime(9, 30), QDate(2026, 3, 4), 3));
    EXPECT_EQ(storedSerials(path).join(u' ').toStdString(), serial.toStdString());
}

} // namespace
