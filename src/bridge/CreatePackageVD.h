#pragma once

#include "Command.h"

#include <cstdint>

class AdapterKeys;

// The bridge's own creation parameters (_Create_PackageVD_Param_Bridge), converted by
// CreatePackageVD::run into the controller's creation records.
struct CreatePackageVDParamBridge
{
    static constexpr std::size_t NameSize = 16;
    static constexpr std::size_t MaxDisks = 128;

    char name[NameSize];
    uint8_t raid;
    uint8_t spare;
    uint16_t spareDiskId;
    uint8_t diskCount;
    uint16_t diskIds[MaxDisks];
    uint16_t stripeKiB;
    uint32_t diskBlock;
    uint8_t pdCache;
    uint8_t initType;
    uint8_t parity;
    uint8_t rounding;
};

// "CreatePackageVD": builds a disk group from the listed disks and an array on it, in one
// controller call when the adapter offers it, else in two; then sets the disks' write cache,
// assigns the dedicated spare when asked, and rescans a USB enclosure on every path.
// A "Disks" list longer than the record holds is refused with 7.
class CreatePackageVD final : public Command<CreatePackageVDParamBridge>
{
public:
    // `keys` is Management's and outlives the command; the USB rescan goes through it.
    explicit CreatePackageVD(AdapterKeys &keys);

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    // Fills both parts of the 736-byte record and creates; returns the new group's id.
    uint16_t create(bool oneCall);

    AdapterKeys &m_keys;
};
