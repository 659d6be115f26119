#pragma once

#include <string>

// Process-wide state beside the client, written by the client's set-up on the thread that
// configures it and read from any thread.
namespace Telemetry {

bool isKinesisEnabled();
void setKinesisEnabled(bool enabled);

std::string databaseDirectory();
void setDatabaseDirectory(const std::string &directory);

} // namespace Telemetry
