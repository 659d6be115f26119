#pragma once

#include "CommandInterface.h"

#include <cstdint>

// "MediaPatrolPD": starts a media patrol on the disk named by the key "ID".
class MPPD final : public CommandInterface
{
public:
    MPPD();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
