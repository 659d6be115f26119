#pragma once

// Builds the controller records from the simulated state. Every builder writes the whole
// record (zero-filled first) and applies the adapter's patches for that record last, so
// derived fields stay consistent with the state and an override always wins.

#include "SimModel.h"

#include <cstddef>
#include <cstdint>

namespace Nolva::Sim::RecordBuilder {

// Capacity the group's disks give to arrays by the RAID rule over the smallest member.
uint64_t usableCapacity(const SimAdapter &adapter, const SimArray &array);
// Capacity of the array on the group: its set size, at most the usable capacity.
uint64_t arrayCapacity(const SimAdapter &adapter, const SimArray &array);

void adapterInfo(const SimAdapter &adapter, uint8_t *record);
void adapterConfig(const SimAdapter &adapter, uint8_t *record);
// The reply part of the OEM records (from offset 8); the caller's header stays.
void oemInfo(const SimAdapter &adapter, uint8_t *record);
// False for an OEM data type the controller does not answer.
bool oemData(const SimAdapter &adapter, uint8_t type, uint8_t *record);

void ldInfo(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void dgInfo(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void hdInfo(const SimAdapter &adapter, uint8_t adapterId, const SimDisk &disk, uint8_t *record);
void dgConfig(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void ldStatus(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void ldConfig(const SimAdapter &adapter, const SimArray &array, uint8_t *record);
void hdConfig(const SimAdapter &adapter, const SimDisk &disk, uint8_t *record);

// Writes the patches of (kind, key) over a record of `size` bytes.
void applyPatches(const SimAdapter &adapter, RecordKind kind, uint16_t key, uint8_t *record,
                  std::size_t size);

// Size of a record kind in bytes.
std::size_t recordSize(RecordKind kind);

} // namespace Nolva::Sim::RecordBuilder
