/*
 * Sends commands through the Bridge, either to the selected adapter or to a named one by switching
 * the selection for the length of the call.
 */
#include "TestApplication.h"

#include "AbstractCommand.h"
#include "Bridge.h"

namespace {
constexpr int ErrorFailed = 1;
}

int TestApplication::execCommand(Commands::AbstractCommand *command)
{
    if (!command)
        return ErrorFailed;
    return Bridge::sendCommand(command);
}

int TestApplication::hardExecCommand(Commands::AbstractCommand *command,
                                     const QString &targetAdapterSerial)
{
    if (!command)
        return ErrorFailed;
    const QString previous = Bridge::currentAdapterSerial();
    if (previous == targetAdapterSerial)
        return Bridge::sendCommand(command);
    // The selection is shared state, so it is restored whatever result the command gives.
    Bridge::selectAdapter(targetAdapterSerial);
    const int result = Bridge::sendCommand(command);
    Bridge::selectAdapter(previous);
    return result;
}
