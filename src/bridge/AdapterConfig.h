#pragma once

#include "ApiRecord.h"
#include "Command.h"

#include <cstdint>

// "AdapterConfig": writes the adapter's settings and switches the enclosure's audible alarm
// to match. The configuration is read at every request (a failed read answers its code and
// nothing is written) and written back whole, also when the request names no setting.
class AdapterConfig final : public Command<AdapterConfigRecord>
{
public:
    AdapterConfig();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    // Brings the enclosure's alarm in line with the configuration; results are not reported.
    void syncAlarm();
};
