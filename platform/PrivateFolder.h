#pragma once

#include <string>

namespace Nolva::Platform {

// The per-user folder for private state (logs, switches, sockets, lock files):
// $XDG_RUNTIME_DIR/nolva/, else $XDG_CACHE_HOME/nolva/, else ~/.cache/nolva/.
// Created 0700 when missing. A folder that is not a directory owned by the user, or that
// others may read, write or enter, is refused. Returns the path ending with "/", or an
// empty string when no usable folder exists.
std::string privateFolder();

// Checks one candidate (without the trailing "/"): creates it 0700 when missing and
// returns whether it is a usable private folder.
bool preparePrivateFolder(const std::string &path);

} // namespace Nolva::Platform
