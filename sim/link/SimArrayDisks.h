#pragma once

#include <memory>
#include <string>

namespace Nolva::Sim {

class SimDiskBus;

// Makes the simulated controller's arrays show as disks, as an enclosure presents them to the
// system: from now on every array that a ZR_* call creates (through the bridge) is added to
// `disks` as a new removable disk without partitions on its adapter's PCI parent (the parent
// of a disk the bus already lists for that adapter, else one made from the adapter's ids),
// and removed again when the array is deleted. Vendor "NOLVA", the array's name as product,
// serial "<adapter serial>-<array id>", size = the array's capacity. Replaces any previous
// link; a null bus ends it. The link holds the bus weakly: it ends with the bus's last owner.
// Thread-safe; the additions run on the thread of the ZR_* call.
//
// The controller is reached at run time, never linked: the simulated controller library
// loaded already, else the one at controllerLibrary (loaded now, when given). False, and no
// link, when neither is there or the library is not the simulated one. Ending the link never
// loads the library.
bool linkControllerArraysToDisks(std::shared_ptr<SimDiskBus> disks,
                                 const std::string &controllerLibrary = {});

} // namespace Nolva::Sim
