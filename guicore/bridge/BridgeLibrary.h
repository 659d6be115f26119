#pragma once

#include "BridgeApi.h"

#include <string>

namespace Nolva::Quintor {

// The process-wide, lazily loaded bridge library libzrbridge.so.
//
// The library is opened (RTLD_NOW | RTLD_LOCAL) at the first call of any export and each export
// is looked up at its own first call; both results are kept, failures too, and each failure
// logs one error line with the path and the loader's message. The library is never closed: its
// own unload finalises the controller API at process exit. Without the library or an export,
// the export's stand-in answers nothing, 0 from getSingleInfo and 1 (failed) from sendCommand.
// Thread-safe.
class BridgeLibrary
{
public:
    // The exports as plain functions that load on first use.
    static const BridgeApi &api();

    // The first call opens the running executable's folder followed by "/libzrbridge.so",
    // unless setPath named another absolute path before. Has no effect once the library was
    // opened or tried (tests name the build tree's library).
    static void setPath(const std::string &path);

    // This run has no bridge library: nothing is opened or logged, and every export answers
    // as without the library. Has no effect once the library was opened or tried.
    static void setAbsent();
};

} // namespace Nolva::Quintor
