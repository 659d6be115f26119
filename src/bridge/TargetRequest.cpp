/*
 * Copies the RAID level, parity number and disk ids that a request carries into the matching
 * fields of a raw record.
 */
#include "TargetRequest.h"

#include "RequestFields.h"

#include <zr_api.h>

#include <vector>

using namespace ZrApi;

bool TargetRequest::read(const StructMiddle &request, uint8_t *record)
{
    uint8_t value = 0;
    if (RequestFields::readU8(request, "RAID", value))
        put8(record, CreateDg::Raid, value);
    if (RequestFields::readU8(request, "ParityNumber", value))
        put8(record, CreateDg::ParityCount, value);
    std::vector<uint16_t> disks;
    if (!RequestFields::readIds(request, "Disks", disks))
        return true;
    // RAID and parity are already stored when a list is refused here.
    if (disks.size() > CreateDg::MaxDisks)
        return false;
    put8(record, CreateDg::DiskCount, static_cast<uint8_t>(disks.size()));
    // Ids take two bytes each, so i = 2 lands at DiskIds + 4.
    for (std::size_t i = 0; i < disks.size(); ++i)
        put16(record, CreateDg::DiskIds + 2 * i, disks[i]);
    return true;
}
