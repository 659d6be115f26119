#pragma once

#include "Command.h"

#include <cstdint>

// "SparePD": makes a free disk ("DiskID", kept between requests) a global spare.
class SetGlobleSpare final : public Command<unsigned short>
{
public:
    SetGlobleSpare();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
