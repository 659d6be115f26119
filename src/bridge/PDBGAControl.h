#pragma once

#include "Command.h"

#include <cstdint>

// "PDBGAControl": restarts, pauses, resumes or aborts the background task of the disk named
// by the key "PDID".
class PDBGAControl final : public Command<unsigned char>
{
public:
    PDBGAControl();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
