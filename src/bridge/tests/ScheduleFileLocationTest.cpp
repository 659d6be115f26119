#include "ScheduleFileLocation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScheduleFileLocationTest, TheLibraryFolderWhenWritableElseThePrivateDataFolder)
{
    struct Case
    {
        ScheduleFileLocation::Facts facts;
        const char *path;
    };
    const Case cases[] = {
            {{"/opt/nolva/lib/libzrbridge.so", true, "/home/u/.local/share"},
             "/opt/nolva/lib/db.xml"},
            {{"/opt/nolva/lib/libzrbridge.so", false, "/home/u/.local/share"},
             "/home/u/.local/share/nolva/db.xml"},
            {{"/opt/nolva/lib/libzrbridge.so", false, "/data/"}, "/data/nolva/db.xml"},
            {{"", true, "/data"}, "/data/nolva/db.xml"},
            {{"/opt/nolva/lib/libzrbridge.so", false, ""}, ""},
            {{"/opt/nolva/lib/libzrbridge.so", false, "relative/share"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScheduleFileLocation::choose(c.facts), c.path) << c.facts.libraryPath;
}

} // namespace
