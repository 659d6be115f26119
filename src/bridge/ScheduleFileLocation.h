#pragma once

#include <string>

// Where db.xml lies: in the folder of the loaded bridge library when the process may write
// there, otherwise in "$XDG_DATA_HOME/nolva/" (by default "~/.local/share/nolva/"), which is
// created 0700. Decided once per process.
class ScheduleFileLocation
{
public:
    // What the choice depends on.
    struct Facts
    {
        std::string libraryPath;            // the library's file; empty when unknown
        bool libraryFolderWritable = false; // whether the process may write in its folder
        std::string dataHome;               // $XDG_DATA_HOME or ~/.local/share; may be empty
    };

    // The path of db.xml for these facts; empty when neither folder is known.
    static std::string choose(const Facts &facts);
    // The facts of this process: the library found through one of its own functions.
    static Facts processFacts();
    // The process's db.xml path, chosen at the first call; the data folder is created then
    // when it is chosen. Empty when no usable folder exists. Thread-safe.
    static const std::string &path();
};
