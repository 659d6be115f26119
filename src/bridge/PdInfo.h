#pragma once

#include "Info.h"

// "PD": one disk with its identity, place in the RAID configuration, link, background task
// and, when the adapter polls SMART, its SMART attributes; keyed by disk id on the selected
// adapter. The list "PDs" gives every disk with its id, status, spare group and size.
//
// The single query answers false and the empty text for a disk the controller does not list;
// otherwise it returns whether the disk's RAID status was found. The SMART polling setting is
// read from the controller at every single query.
class PdInfo final : public Info
{
public:
    PdInfo();

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    void getArray(uint8_t adapterId, std::string &result) override;

private:
    // Adds "PDSMART" and, after a successful read, the eight SMART lists.
    static void addSmart(StructMiddle &record, uint8_t adapterId, uint16_t diskId);
};
