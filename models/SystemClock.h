#pragma once

#include <QtGlobal>

#include <functional>

namespace Models {

// The wall clock behind texts that depend on "now" (the elapsed time of an event). Tests replace
// its source; the replacement is process-wide and meant for the GUI thread's tests only.
class SystemClock
{
public:
    using Source = std::function<qint64()>;

    // Seconds since 1970-01-01 00:00 UTC.
    static qint64 secondsSinceEpoch();

    // An empty source restores the system clock.
    static void setSourceForTesting(Source source);
};

} // namespace Models
