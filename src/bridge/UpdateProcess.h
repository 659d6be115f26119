#pragma once

#include "Info.h"

// "UpdateProcess": the firmware upload's progress and result. The one answer that the
// dispatcher lets through while an upload runs; the answer that reports 100 sets the
// percentage back to 0, which ends the upload for the library.
class UpdateProcess final : public Info
{
public:
    UpdateProcess();

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    // Writes nothing.
    void getArray(uint8_t adapterId, std::string &result) override;
    bool allowedDuringFlash() const override;
};
