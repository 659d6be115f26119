#pragma once

#include "ApiRecord.h"
#include "Info.h"

class APIVDInfoData;
class APIVDStatusData;

// "PackageVD": an array with its disk group's disks and spares, caches, state, running
// background task and, while it migrates, the target's size, level and disks; keyed by
// disk-group id on the selected adapter. The list "PackageVDs" holds every disk group, also
// those without an array, with a short record each.
//
// The single query answers the empty text when the disk group is not listed (false) or its
// array is missing (false) or has capacity 0 (true); otherwise it returns the found flag of
// the last configuration or status lookup. A lookup that misses contributes zeros.
class PackageVDInfo final : public Info
{
public:
    PackageVDInfo();

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    void getArray(uint8_t adapterId, std::string &result) override;

private:
    // Adds "ID", "Name", "RAID" and, when the group has dedicated spares, "SpareDisks", from
    // the _DG_Info bytes `group`.
    template <typename Record>
    static void addGroupFields(Record &record, const uint8_t *group);
    // Adds "VDBGAType", "BGAStatus" and "BGAPercentage": zeros unless the task flag of the
    // _LD_Info bytes `array` is set, then the array status that `statuses` finds (zeros when
    // it finds none). Returns the status lookup's found flag, or true when no lookup was made;
    // `kind` gets the task kind.
    template <typename Record>
    static bool addTaskFields(Record &record, const uint8_t *array, APIVDStatusData &statuses,
                              uint8_t &kind);
    // Adds the fields of one list record: those of the group whose _DG_Info bytes are `group`
    // and, when it carries an array of non-zero capacity, the array's.
    static void addListFields(FlatRecord &record, const uint8_t *group, APIVDInfoData &arrays,
                              APIVDStatusData &statuses);
};
