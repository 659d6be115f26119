#pragma once

#include "ApiRecord.h"
#include "Info.h"

class APIPdInfoData;
class VDDistribution;

// "VDDistribution": how the raw capacity of an array's member disks divides into usable,
// redundant and unused capacity, keyed by disk-group id on the selected adapter. The list
// "VDDistributions" holds every disk group that carries an array of non-zero capacity.
//
// A disk group that the controller does not list, or that carries no array, answers false and
// the empty text; an array that is missing or has capacity 0 answers the empty text. A member
// disk or an array that a lookup misses counts as capacity 0.
class GetDistribution final : public Info
{
public:
    GetDistribution();

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    void getArray(uint8_t adapterId, std::string &result) override;

private:
    // Adds the fields of the disk group whose _DG_Info bytes are `group` and whose array has
    // `capacity`, summing the member disks' capacities through `disks` into `distribution`,
    // which it resets first. `group` must stay valid while `disks` is read.
    template <typename Record>
    void addFields(Record &record, const uint8_t *group, uint64_t capacity, APIPdInfoData &disks,
                   VDDistribution &distribution) const;
};
