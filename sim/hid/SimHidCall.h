#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Nolva::Sim {

// One entry of the bus's call log. handle identifies the open handle (1, 2, ... in order of
// opening; 0 for a refused open). bytes and length are what the caller passed.
struct SimHidCall
{
    enum class Kind { Open, Close, Cancel, GetFeature, SetFeature };

    Kind kind = Kind::Open;
    std::string path;
    uint64_t handle = 0;
    std::vector<uint8_t> bytes;
    size_t length = 0;
    int error = 0;
};

} // namespace Nolva::Sim
