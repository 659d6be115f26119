#pragma once

#include "Command.h"

#include <cstdint>

// "SetPDFree": erases a disk's controller metadata so that it becomes free. The disk id is the
// child "ID" (not a key), kept between requests.
class PDSetFree final : public Command<unsigned short>
{
public:
    PDSetFree();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
