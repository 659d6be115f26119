#include "zrbridge.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A private copy of libzrbridge.so, loaded by its absolute path: db.xml is decided from the
// loaded library's folder, which is then this test's own. The controller API it needs is the
// simulator this program links already.
class LibraryCopy
{
public:
    LibraryCopy()
    {
        const char *base = std::getenv("XDG_DATA_HOME");
        std::string folder = std::string(base && *base ? base : "/tmp") + "/lib-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return;
        m_folder = folder;
        const std::string path = m_folder + "/libzrbridge.so";
        {
            std::ifstream in(ZRBRIDGE_LIBRARY, std::ios::binary);
            std::ofstream out(path, std::ios::binary);
            out << in.rdbuf();
        }
        m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return;
        getArrayInfo = reinterpret_cast<GetArrayInfoFn>(dlsym(m_handle, "getArrayInfo"));
        sendCommand = reinterpret_cast<SendCommandFn>(dlsym(m_handle, "sendCommand"));
    }

    ~LibraryCopy()
    {
        if (m_handle)
            dlclose(m_handle);
    }

    LibraryCopy(const LibraryCopy &) = delete;
    LibraryCopy &operator=(const LibraryCopy &) = delete;

    bool loaded() const { return getArrayInfo && sendCommand; }
    const std::string &folder() const { return m_folder; }

    std::string schedules() const
    {
        const char *answer = nullptr;
        getArrayInfo("Schedule", &answer);
        return answer ? answer : "(none)";
    }

    GetArrayInfoFn getArrayInfo = nullptr;
    SendCommandFn sendCommand = nullptr;

private:
    std::string m_folder;
    void *m_handle = nullptr;
};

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
    EXPECT_EQ(library.schedules(), "<Schedules />");
    EXPECT_TRUE(exists(library.folder() + "/db.xml"));

    ASSERT_EQ(library.sendCommand("<AddSchedule><AdapterID>1</AdapterID>"
                                  "<PackageVDID>0</PackageVDID><VDBGAType>33</VDBGAType>"
                                  "<ScheduleType>1</ScheduleType><SettingTime>0200</SettingTime>"
                                  "<SettingDate>1</SettingDate></AddSchedule>"),
              0);
    const std::string list = library.schedules();
    const std::size_t begin = list.find("<Index>") + 7;
    const std::string index = list.substr(begin, list.find("</Index>") - begin);
    EXPECT_NE(list.find("<AdapterSN>NV5T23B00342</AdapterSN>"), std::string::npos) << list;
    EXPECT_NE(list.find("<SettingDateSupplement></SettingDateSupplement>"), std::string::npos)
            << list;
    EXPECT_EQ(library.sendCommand("<CheckSchedule/>"), 0);

    EXPECT_EQ(library.sendCommand(
                      ("<RemoveSchedule><Index>" + index + "</Index></RemoveSchedule>").c_str()),
              0);
    EXPECT_EQ(library.schedules(), "<Schedules />");
}

} // namespace
