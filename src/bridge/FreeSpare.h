#pragma once

#include "Command.h"

#include <cstdint>

// "FreePD": turns a global or dedicated spare ("DiskID") back into a free disk. The disk id
// returns to 0 at every request, so a request without "DiskID" frees disk 0.
class FreeSpare final : public Command<unsigned short>
{
public:
    FreeSpare();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
