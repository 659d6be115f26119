#pragma once

#include "BridgeLog.h"
#include "EventSequenceMemory.h"
#include "FlatRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AdapterKeys;
class XmlStreamPrinter;

// Reads the controller events of an adapter that have not been reported yet and renders them
// as the "Events" document. Owned by Management, whose getEvent applies the adapter-id and
// flash gates first; the memory of reported sequence numbers lives as long as the reader.
// Used on the export caller's thread only.
class EventReader
{
public:
    // Most batches read in one call; the controller keeps what is left for the next call.
    static constexpr unsigned MaxBatches = 1024;

    // `keys` is Management's and outlives the reader.
    explicit EventReader(AdapterKeys &keys);

    // Fills `result` with the "Events" document of `adapterId`: "<Events />" when there is no
    // adapter even after a rescan, when the adapter information or the adapter list (and with
    // them the key that keys the memory) cannot be read, or when the adapter is held
    // (AttachedAdapters::Adapter::held), which leaves the events with the controller; otherwise
    // every new event, in delivery order.
    void read(uint8_t adapterId, std::string &result);

private:
    // Prints the "Event" record of the 64-byte `event`.
    void addEvent(XmlStreamPrinter &printer, uint8_t adapterId, const uint8_t *event,
                  const std::string &serial);
    // Name, Before and After of an array event (class 1, and class 12 codes 17 and 18).
    void addArrayFields(FlatRecord &record, uint8_t adapterId, const uint8_t *event);

    AdapterKeys &m_keys;
    EventSequenceMemory m_memory;
    FlatRecord m_record; // the record being printed, reused from event to event
    BridgeLog::Holder m_log;
};
