/*
 * Answers the current time from a replaceable function and falls back to the system clock while
 * that function is empty.
 */
#include "SystemClock.h"

#include <QDateTime>

namespace Models {

namespace {

SystemClock::Source &source()
{
    // Built on first use, so no static initialization order matters.
    static SystemClock::Source instance;
    return instance;
}

} // namespace

qint64 SystemClock::secondsSinceEpoch()
{
    const Source &replaced = source();
    return replaced ? replaced() : QDateTime::currentSecsSinceEpoch();
}

void SystemClock::setSourceForTesting(Source replacement)
{
    source() = std::move(replacement);
}

} // namespace Models
