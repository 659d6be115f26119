/*
 * Ties each slot of the manager's view of the telemetry client to the process-wide function behind
 * it, which lets callers work through the binding and not the functions themselves.
 */
#include "ClientBinding.h"

#include "ClientState.h"
#include "Telemetry.h"
#include "TelemetryUtils.h"

namespace Telemetry {

ClientBinding ClientBinding::client()
{
    ClientBinding binding;
    binding.initialize = &Telemetry::initialize;
    binding.sendEvent = &Telemetry::sendEvent;
    binding.flushInBackground = &Telemetry::flushDBInBackground;
    binding.isKinesisEnabled = &Telemetry::isKinesisEnabled;
    binding.machineGuid = &TelemetryUtils::machineGuid;
    binding.databaseFilePath = &TelemetryUtils::databaseFilePath;
    return binding;
}

} // namespace Telemetry
