#pragma once

#include <string>
#include <vector>

namespace TelemetryUtils {

// How uploads reach their peer. The defaults are those of a production build; tests set a CA
// of their own and route the service's host names to a loopback server. URL, Host header,
// server name and certificate checks are the same whatever is set here.
struct TransportOptions
{
    std::string caFile;                 // trusted CA bundle (CURLOPT_CAINFO); empty: system
    std::vector<std::string> connectTo; // CURLOPT_CONNECT_TO entries, "host:443:127.0.0.1:port"
    long connectTimeoutMs = 10000;      // upload and proxy probe
    long timeoutMs = 30000;             // whole transfer, upload and proxy probe
};

} // namespace TelemetryUtils
