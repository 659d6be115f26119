#pragma once

#include "ScheduleDataAccess.h"

#include <SimController.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// A fresh folder under the test's private data folder, for db.xml and its lock.
class TempFolder
{
public:
    TempFolder()
    {
        const char *base = std::getenv("XDG_DATA_HOME");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/h-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }

    const std::string &path() const { return m_path; }
    std::string file(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline ino_t inodeOf(const std::string &path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

// A moment of UTC.
inline std::chrono::system_clock::time_point utcMoment(int year, int month, int day, int hour,
                                                       int minute)
{
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    return std::chrono::system_clock::from_time_t(timegm(&date));
}

// The consistency checks the simulated controller was asked to start, as "adapter array type",
// sorted.
inline std::vector<std::string> checksStarted()
{
    std::vector<std::string> starts;
    for (const Nolva::Sim::SimController::Call &call :
         Nolva::Sim::SimController::instance().callLog()) {
        if (call.function != "ZR_LD_StartConsistencyCheck")
            continue;
        std::string text;
        for (const int64_t argument : call.arguments)
            text += (text.empty() ? "" : " ") + std::to_string(argument);
        starts.push_back(text);
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

inline std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The library's schedule store, while this lives: db.xml in a folder of its own, its lock waited
// for 20 ms, "now" at 2026-03-04 09:57 UTC. The store's settings before it are put back as it
// ends.
class PrivateScheduleStore
{
public:
    PrivateScheduleStore()
        : m_saved(ScheduleDataAccess::currentSettings())
    {
        ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
        settings.path = path();
        settings.lockTimeout = std::chrono::milliseconds(20);
        settings.clock = [] { return utcMoment(2026, 3, 4, 9, 57); };
        ScheduleDataAccess::setCurrentSettings(settings);
    }
    ~PrivateScheduleStore() { ScheduleDataAccess::setCurrentSettings(m_saved); }
    PrivateScheduleStore(const PrivateScheduleStore &) = delete;
    PrivateScheduleStore &operator=(const PrivateScheduleStore &) = delete;

    std::string path() const { return m_folder.file("db.xml"); }

private:
    TempFolder m_folder;
    ScheduleDataAccess::Settings m_saved;
};
