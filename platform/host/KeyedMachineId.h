#pragma once

#include <string>
#include <vector>

namespace Nolva::Platform {

// The host's identity as this program shows it to others: HMAC-SHA256 of the first readable,
// non-empty machine id file (white space around the id removed) under the program's fixed key,
// its first 128 bits written as a lower-case GUID ("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx").
// The raw machine id never leaves this function. Empty when no file gives an id.
// Each file is read with a bound of 4096 bytes.
std::string keyedMachineId(const std::vector<std::string> &idFiles = {"/etc/machine-id",
                                                                      "/var/lib/dbus/machine-id"});

} // namespace Nolva::Platform
