#pragma once

#include "LogRecord.h"
#include "WideLogRecord.h"

// The eight level sinks. In the product they are inert; tests replace them to capture records.
struct LogSinks
{
    LogSink trace;
    LogSink debug;
    LogSink info;
    LogSink warning;
    LogSink error;
    WideLogSink wideDebug;
    WideLogSink wideInfo;
    WideLogSink wideError;
};

// The sinks that discard every text.
LogSinks inertLogSinks();

// Test hook: replaces all eight sinks. Call it before anything logs and while no other thread
// logs (the factories read the sinks without a lock). No product code calls it.
void replaceLogSinksForTesting(LogSinks sinks);
