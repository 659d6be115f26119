#include "ScheduleSortingProxyModel.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "ListBackend.h"
#include "PackageVDListModel.h"
#include "ScheduleListModel.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using ProxyModels::ScheduleSortingProxyModel;

namespace {

const QString A = QStringLiteral("SERIAL-A");
const QString B = QStringLiteral("SERIAL-B");

QString scheduleXml(int index, const QString &serial, int array, const QString &date,
                    int scheduleType = 1)
{
    return QStringLiteral("<Schedule><AdapterID>0</AdapterID><AdapterSN>%1</AdapterSN>"
                          "<Index>%2</Index><PackageVDID>%3</PackageVDID><ScheduleType>%4"
                          "</ScheduleType><SettingDate>%5</SettingDate><SettingTime>0930"
                          "</SettingTime><VDBGAType>2</VDBGAType></Schedule>")
            .arg(serial)
            .arg(index)
            .arg(array)
            .arg(scheduleType)
            .arg(date);
}

class ScheduleProxyTest : public ::testing::Test
{
protected:
    ScheduleProxyTest()
    {
        fake = install.backend();
        fake->setAdapters(listXml("Adapters", {adapterXml(A, 0, 4)}));
        const QString array =
                QStringLiteral("<PackageVD><ID>1</ID><Name>Data</Name><RAID>1</RAID></PackageVD>");
        fake->setList("PackageVD", listXml("PackageVDs", {array}));
        fake->setSingle("PackageVD", QStringLiteral("1"), array);
        EXPECT_TRUE(Models::AdapterListModel::instance(nullptr, nullptr)->fetchAll());
        Models::PackageVDListModel::instance(nullptr, nullptr)->fetchAll();
    }

    void setSchedules(const QStringList &schedules)
    {
        fake->setList("Schedule", listXml("Schedules", schedules));
        EXPECT_TRUE(Models::ScheduleListModel::instance(nullptr, nullptr)->fetchAll());
    }

    static QList<int> ids(const ScheduleSortingProxyModel &proxy)
    {
        const int role = proxy.roleNames().key("id");
        QList<int> result;
        for (int row = 0; row < proxy.rowCount(); ++row)
            result.append(proxy.data(proxy.index(row, 0), role).toInt());
        return result;
    }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    int argc = 1;
    char program[5] = "test";
    char *argv[1] = {program};
    QCoreApplication application{argc, argv};
};

TEST_F(ScheduleProxyTest, FilterSortAndRemoval)
{
    setSchedules({scheduleXml(10, A, 1, "20250301", 2), scheduleXml(11, A, -1, "20250101"),
                  scheduleXml(12, A, 1, "20240601", 3), scheduleXml(13, B, 1, "20240101"),
                  scheduleXml(14, A, 1, "20251201", 1)});
    ScheduleSortingProxyModel proxy;
    // No array chosen: only a job that carries -1 shows.
    EXPECT_EQ(ids(proxy), QList<int>{});
    proxy.setAdapterSN(A);
    EXPECT_EQ(ids(proxy), QList<int>{11});

    proxy.setPackageVDID(1);
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("startDateTime"));
    EXPECT_EQ(proxy.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(ids(proxy), (QList<int>{12, 10, 14}));
    proxy.sortByStartDateTime();
    EXPECT_EQ(ids(proxy), (QList<int>{14, 10, 12}));
    proxy.sortByScheduleType();
    EXPECT_EQ(proxy.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(ids(proxy), (QList<int>{12, 10, 14}));

    LogCapture log;
    proxy.setSortRoleName(QStringLiteral("noSuchRole"));
    EXPECT_EQ(log.texts(LogCapture::Warning),
              std::vector<std::string>{"Missing sorting role: noSuchRole"});
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("scheduleType"));

    // Through the sorted view: one remove command per shown row, for exactly those jobs.
    install.log->clear();
    EXPECT_TRUE(proxy.remove(0, 2)); // jobs 12 and 10
    const auto removes = install.log->matching("sendCommand(<RemoveSchedule");
    ASSERT_EQ(removes.size(), 2u);
    EXPECT_NE(removes.at(0).find("<Index>12</Index>"), std::string::npos) << removes.at(0);
    EXPECT_NE(removes.at(1).find("<Index>10</Index>"), std::string::npos) << removes.at(1);
    EXPECT_EQ(ids(proxy), QList<int>{14});
}

} // namespace
