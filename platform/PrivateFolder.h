#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace Nolva::Platform {

// The one rule for every folder the program and its libraries keep below the per-user data,
// config, cache and runtime homes:
// - a missing folder is created 0700;
// - an existing folder is usable when it is a directory, reached without a symbolic link, that
//   the user owns and may read, write and enter; when its mode is only too wide (group or
//   others have rights) it is tightened to 0700 through the opened directory, never by path;
// - a folder owned by someone else, a symbolic link, or anything that is not a directory is
//   refused.

// The per-user folder for private state (logs, switches, sockets, lock files):
// $XDG_RUNTIME_DIR/nolva/, else $XDG_CACHE_HOME/nolva/, else ~/.cache/nolva/, each under the
// rule above. Returns the path ending with "/", or an empty string when no usable folder
// exists.
std::string privateFolder();

// Applies the rule to one folder (an absolute path, without the trailing "/"); its parent
// must exist. Returns whether the folder is usable.
bool preparePrivateFolder(const std::string &path);

// Creates the missing folders of `home` 0700 (folders of it that exist are left as they are),
// then applies the rule to each folder of `relative` below it in turn ("nolva/Nolva RAID
// Manager": first "nolva", then the folder inside it), each opened relative to the one before.
// Returns whether the last one is usable. `relative` may not hold "." or "..".
bool preparePrivateFolders(const std::string &home, const std::string &relative);

// Whether the process may create files in the folder `path`.
bool isWritableFolder(const std::string &path);

// What the rule asks of the system. Tests replace parts of it where running as root hides the
// user's view: root may write anywhere and can hand a folder to another owner.
struct FolderChecks
{
    std::function<uid_t()> user;                       // the owner of private folders
    std::function<bool(const std::string &)> writable; // files may be created there
};
// Replaces the checks for the whole process; a null member restores that check's default
// (the effective user id; access() for writing and entering).
void setFolderChecks(FolderChecks checks);

} // namespace Nolva::Platform
