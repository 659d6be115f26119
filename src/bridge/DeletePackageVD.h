#pragma once

#include "Command.h"

#include <cstdint>

class APIVDStatusData;
class DiskGroupRecord;

// "DeletePackageVD": stops the array's background work, deletes its arrays and its disk
// group; when the controller answers 76 (the group cannot be deleted cleanly) wipes the
// metadata of every member and spare disk. Rescans a USB enclosure on every path.
// The record of the base is not read; the DeleteMBR flag returns to 1 at every request.
class AdapterKeys;

class DeletePackageVD final : public Command<unsigned short>
{
public:
    // `keys` is Management's and outlives the command; the USB rescan goes through it.
    explicit DeletePackageVD(AdapterKeys &keys);

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    void stopBackgroundWork(const DiskGroupRecord &group, APIVDStatusData &states);
    void deleteGroup(const DiskGroupRecord &group);
    // Answers 0 only when every wipe succeeded; 181 when one failed or nothing was wiped.
    void wipeDisks(const DiskGroupRecord &group);

    AdapterKeys &m_keys;

    uint8_t m_deleteMbr = 1;
};
