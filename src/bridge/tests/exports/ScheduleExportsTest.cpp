#include "LibraryCopy.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string schedules(const LibraryCopy &library)
{
    const char *answer = nullptr;
    library.getArrayInfo("Schedule", &answer);
    return answer ? answer : "(none)";
}

bool exists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

TEST(ScheduleExportsTest, SchedulesLiveBesideTheLoadedLibrary)
{
    Nolva::Sim::SimController::instance().reset();
    LibraryCopy library;
    ASSERT_TRUE(library.loaded()) << dlerror();
    ASSERT_EQ(::access(library.folder().c_str(), W_OK), 0);
    EXPECT_EQ(schedules(library), "<Schedules />");
    EXPECT_TRUE(exists(library.folder() + "/db.xml"));

    ASSERT_EQ(library.sendCommand("<AddSchedule><AdapterID>1</AdapterID>"
                                  "<PackageVDID>0</PackageVDID><VDBGAType>33</VDBGAType>"
                                  "<ScheduleType>1</ScheduleType><SettingTime>0200</SettingTime>"
                                  "<SettingDate>1</SettingDate></AddSchedule>"),
              0);
    const std::string list = schedules(library);
    const std::size_t begin = list.find("<Index>") + 7;
    const std::string index = list.substr(begin, list.find("</Index>") - begin);
    EXPECT_NE(list.find("<AdapterSN>NV5T23B00342</AdapterSN>"), std::string::npos) << list;
    EXPECT_NE(list.find("<SettingDateSupplement></SettingDateSupplement>"), std::string::npos)
            << list;
    EXPECT_EQ(library.sendCommand("<CheckSchedule/>"), 0);

    EXPECT_EQ(library.sendCommand(
                      ("<RemoveSchedule><Index>" + index + "</Index></RemoveSchedule>").c_str()),
              0);
    EXPECT_EQ(schedules(library), "<Schedules />");
}

} // namespace
