#pragma once

#include <cstdint>

class AdapterKeys;
class BridgeLog;

namespace Nolva::Platform {
class SteadyClock;
}

// The controller API's adapter rescan that array creation and deletion end with on an
// enclosure attached over USB, after a 2000 ms wait on the calling thread.
class UsbRescan
{
public:
    static constexpr int WaitMs = 2000;

    // Reads the adapter's OEM information; when its link type is USB, waits, logs the entry
    // `entryName` under api_data, tells `keys` that the adapter changed what it holds and
    // rescans through them. The rescan's result is not examined.
    static void run(uint8_t adapterId, BridgeLog &log, const char *entryName, AdapterKeys &keys);

    // The clock whose sleepFor makes the wait; nullptr restores the system clock. Tests put a
    // recording clock here so that nothing sleeps.
    static void setClock(const Nolva::Platform::SteadyClock *clock);
};
