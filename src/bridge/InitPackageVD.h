#pragma once

#include "Command.h"

#include <cstdint>

// "InitPackageVD": starts an initialisation of the disk group's first array. Takes the init
// types 0, 2 and 3 and, from schedules, the task kinds 16 and 8, which it stores back as 2
// and 0. A foreground initialisation (1) and an unknown disk group answer 1.
class InitPackageVD final : public Command<unsigned char>
{
public:
    InitPackageVD();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
