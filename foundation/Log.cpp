/*
 * Makes log records, each holding a copy of one level's sink from a single process-wide set. The
 * set starts with sinks that discard text and can be exchanged as a whole by the test hook.
 * Records made before an exchange keep their old sink. The set is read and replaced without a
 * lock, so an exchange must not overlap with logging.
 */
#include "Log.h"
#include "LogSinks.h"

#include <utility>

namespace {

LogSinks &sinks()
{
    // Built on first use, so code that logs during static initialisation finds the set ready.
    static LogSinks current = inertLogSinks();
    return current;
}

void discard(const std::string &) {}

void discardWide(const std::wstring &) {}

} // namespace

LogSinks inertLogSinks()
{
    // The order follows the fields of LogSinks: five narrow sinks, then three wide ones.
    return {discard, discard, discard, discard, discard, discardWide, discardWide, discardWide};
}

void replaceLogSinksForTesting(LogSinks replacement)
{
    sinks() = std::move(replacement);
}

LogRecord makeTraceLogRecord()
{
    return LogRecord(sinks().trace);
}
LogRecord makeDebugLogRecord()
{
    return LogRecord(sinks().debug);
}
LogRecord makeInfoLogRecord()
{
    return LogRecord(sinks().info);
}
LogRecord makeWarningLogRecord()
{
    return LogRecord(sinks().warning);
}
LogRecord makeErrorLogRecord()
{
    return LogRecord(sinks().error);
}
WideLogRecord makeWideDebugLogRecord()
{
    return WideLogRecord(sinks().wideDebug);
}
WideLogRecord makeWideInfoLogRecord()
{
    return WideLogRecord(sinks().wideInfo);
}
WideLogRecord makeWideErrorLogRecord()
{
    return WideLogRecord(sinks().wideError);
}

void initLogging(int, const std::string &) {}
