#pragma once

#include "Command.h"

#include <cstdint>

// _BGACtrlData: which background activity a control addresses.
struct BGACtrlData
{
    uint32_t selector; // 1 the disk group's own activity, 0 its first array's
    uint16_t targetId;
    uint8_t control; // 1 restart, 2 pause, 3 resume, 4 abort
};

// "PackageVDBGAControl": restarts, pauses, resumes or aborts an array's background task: the
// disk group's own while it rebuilds or migrates, else its first array's. An unknown disk
// group answers 8.
class PackageVDBGAControl final : public Command<BGACtrlData>
{
public:
    PackageVDBGAControl();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
