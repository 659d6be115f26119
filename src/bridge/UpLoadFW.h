#pragma once

#include "CommandInterface.h"

#include <string>

// "Upload": starts a firmware upload of the image file "Address" to the selected adapter on
// the upload thread, unless one runs. Always answers 0: the outcome is reported by the
// "UpdateProcess" answer. The path is kept between requests.
class UpLoadFW final : public CommandInterface
{
public:
    UpLoadFW();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    std::string m_filePath;
};
