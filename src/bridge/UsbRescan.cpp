#include "UsbRescan.h"

#include "APIOEMInfo.h"
#include "AttachedAdapters.h"
#include "BridgeLog.h"

#include <SteadyClock.h>

#include <chrono>

namespace {

const Nolva::Platform::SteadyClock *g_clock = nullptr;

} // namespace

void UsbRescan::run(uint8_t adapterId, BridgeLog &log, const char *entryName, AdapterKeys &keys)
{
    APIOEMInfo oem;
    oem.requestOne(adapterId);
    bool found = false;
    const OemInfoRecord *info = oem.find(adapterId, found);
    if (ZrApi::get8(info->bytes, ZrApi::OemInfo::LinkType) != ZrApi::OemInfo::LinkUsb)
        return;

    const Nolva::Platform::SteadyClock &clock =
            g_clock ? *g_clock : Nolva::Platform::SteadyClock::system();
    clock.sleepFor(std::chrono::milliseconds(WaitMs));
    log.entry(BridgeLog::ApiData, entryName);
    log.endLine();
    // What the adapter holds now is read at the number the command used, before the rescan
    // may number another adapter so.
    keys.changed(adapterId);
    keys.rescan();
}

void UsbRescan::setClock(const Nolva::Platform::SteadyClock *clock)
{
    g_clock = clock;
}
