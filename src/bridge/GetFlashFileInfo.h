#pragma once

#include "Condition.h"

#include <cstddef>
#include <cstdint>

// _FwFileData: a firmware file's path and what its header says.
struct FwFileData
{
    static constexpr std::size_t PathSize = 512;

    char path[PathSize];
    uint8_t type;
    uint16_t deviceId;
    uint16_t version[4];
};

// "GetFlashFileInfo": what the firmware file at "Address" holds: its type, device id and
// version from the header, and "Ret": 0 for a firmware image (type 3) of exactly 1 MiB, 155
// for another type, 185 for a file that cannot be opened or has another size, or whatever the
// header read answered. A path longer than the field holds is not cut (a cut path names
// another file): it answers 185 with the default values and reads nothing.
class GetFlashFileInfo final : public Condition<FwFileData>
{
public:
    static constexpr uint32_t ImageSize = 1048576;

    GetFlashFileInfo();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
    void writeAnswer(std::string &result) override;

private:
    // Whether the file opens for reading and is exactly ImageSize bytes long.
    bool hasImageSize() const;
};
