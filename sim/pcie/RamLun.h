#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Nolva::Sim {

// A logical unit of 512-byte blocks held in memory.
class RamLun
{
public:
    static constexpr uint32_t kBlockSize = 512;

    explicit RamLun(uint32_t blocks)
        : m_data(std::size_t(blocks) * kBlockSize)
    {}
    uint32_t blocks() const { return uint32_t(m_data.size() / kBlockSize); }
    bool contains(uint64_t lba, uint64_t count) const
    {
        return lba <= blocks() && count <= blocks() - lba;
    }
    uint8_t *at(uint64_t lba) { return m_data.data() + lba * kBlockSize; }

private:
    std::vector<uint8_t> m_data;
};

} // namespace Nolva::Sim
