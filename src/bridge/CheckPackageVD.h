#pragma once

#include "Command.h"

#include <cstdint>

// "CheckPackageVD": starts a consistency check of the disk group's first array. Takes the
// check types 0 (check only) and 1 (check and fix) and, from schedules, the task kinds 4 and
// 2, which it stores back as 0 and 1. An unknown disk group answers 1.
class CheckPackageVD final : public Command<unsigned char>
{
public:
    CheckPackageVD();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
