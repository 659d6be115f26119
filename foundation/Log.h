#pragma once

#include "LogRecord.h"
#include "WideLogRecord.h"

#include <string>

// Per-level log factories. Each returns a record carrying a copy of its level's sink; the text
// streamed into it reaches the sink when the record ends, e.g. logInfo() << "Ready: " << count;
// Factories keep no shared state and take no lock, so any thread may log at any time.

LogRecord makeTraceLogRecord();
LogRecord makeDebugLogRecord();
LogRecord makeInfoLogRecord();
LogRecord makeWarningLogRecord();
LogRecord makeErrorLogRecord();
WideLogRecord makeWideDebugLogRecord();
WideLogRecord makeWideInfoLogRecord();
WideLogRecord makeWideErrorLogRecord();

inline LogRecord logTrace()
{
    return makeTraceLogRecord();
}
inline LogRecord logDebug()
{
    return makeDebugLogRecord();
}
inline LogRecord logInfo()
{
    return makeInfoLogRecord();
}
inline LogRecord logWarning()
{
    return makeWarningLogRecord();
}
inline LogRecord logError()
{
    return makeErrorLogRecord();
}
inline WideLogRecord wlogDebug()
{
    return makeWideDebugLogRecord();
}
inline WideLogRecord wlogInfo()
{
    return makeWideInfoLogRecord();
}
inline WideLogRecord wlogError()
{
    return makeWideErrorLogRecord();
}

// Back-end initialisation: level 1 (debug information) or 2, and the log file path as 8-bit
// text. The back end is inert: its sinks discard every text and no file is created.
void initLogging(int level, const std::string &logFilePath);
