#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
