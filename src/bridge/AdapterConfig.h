#pragma once

#include "ApiRecord.h"
#include "Command.h"

#include <cstdint>

// "AdapterConfig": writes the adapter's settings and switches the enclosure's audible alarm
// to match. The configuration is read at every request (a failed read answers its code and
// nothing is written) and written back whole, also when the request names no setting. On one of
// twins that nothing tells apart only a new alias is carried out: a request that changes
// anything else of the configuration read is refused, and the alarm is left as it is.
class AdapterConfig final : public Command<AdapterConfigRecord>
{
public:
    AdapterConfig();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    // Whether the request changes nothing of the configuration read but the alias.
    bool keepsToTelling() override;
    void run() override;

private:
    // Brings the enclosure's alarm in line with the configuration; results are not reported.
    void syncAlarm();

    // The configuration as read at this request.
    AdapterConfigRecord m_read{};
    // This request carries out a new alias alone.
    bool m_aliasOnly = false;
};
