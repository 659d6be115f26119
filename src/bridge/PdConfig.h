#pragma once

#include "ApiRecord.h"
#include "Command.h"

#include <cstdint>

// "PDConfig": switches the write cache of the disk named by the key "ID". The disk's
// configuration is read at every request and written back whole; an unknown disk answers 9
// and nothing is written.
class PdConfig final : public Command<HdConfigRecord>
{
public:
    PdConfig();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
