#pragma once

#include <string>
#include <vector>

// Where db.xml lies: in the folder of the loaded bridge library when the process may write
// there and that folder is not under a system prefix, otherwise in "$XDG_DATA_HOME/nolva/" (by
// default "~/.local/share/nolva/"), which the private-folder rule of the platform layer creates
// 0700, or accepts (tightening a mode that is only too wide) when the program made it first.
// An installed program's folder belongs to the system even where its user may write (root), so
// root's schedules go to root's data folder like any user's. Decided once per process.
class ScheduleFileLocation
{
public:
    // Folders that installs of the system's packages live under ("/usr", "/opt", ...).
    static std::vector<std::string> defaultSystemPrefixes();

    // What the choice depends on.
    struct Facts
    {
        std::string libraryPath;            // the library's file; empty when unknown
        bool libraryFolderWritable = false; // whether the process may write in its folder
        std::string dataHome;               // $XDG_DATA_HOME or ~/.local/share; may be empty
        // A library below one of these absolute folders never holds db.xml.
        std::vector<std::string> systemPrefixes = defaultSystemPrefixes();
    };

    // The path of db.xml for these facts; empty when neither folder is known.
    static std::string choose(const Facts &facts);
    // choose(), with the data folder made ready when it is chosen; empty when that folder is
    // not usable (another user's, a symbolic link, not creatable).
    static std::string prepare(const Facts &facts);
    // The facts of this process: the library found through one of its own functions, its
    // folder's writability through the platform's (injectable) check.
    static Facts processFacts();
    // The process's db.xml path, chosen at the first call; the data folder is created then
    // when it is chosen. Empty when no usable folder exists. Thread-safe.
    static const std::string &path();
};
