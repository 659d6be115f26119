/*
 * Backs a simulated disk with host memory. The kind chosen at construction decides where blocks
 * live: one flat buffer, a map that grows with writes, or nowhere. read and write move whole
 * blocks and take the range as given, so a caller has to check it with contains first.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Nolva::Sim {

// A logical unit of 512-byte blocks: dense (all blocks in memory, at most 2^32 blocks), sparse
// (64-bit block count, blocks held once written, unwritten blocks read as zeros) or null (moves
// no data).
class RamLun
{
public:
    static constexpr uint32_t kBlockSize = 512;
    enum class Kind { Dense, Sparse, Null };

    explicit RamLun(uint32_t blocks)
        : m_kind(Kind::Dense)
        , m_blocks(blocks)
        , m_data(std::size_t(blocks) * kBlockSize)
    {}
    // Only a dense count is clamped; sparse and null units keep all 64 bits.
    RamLun(Kind kind, uint64_t blocks)
        : m_kind(kind)
        , m_blocks(kind == Kind::Dense && blocks > UINT32_MAX ? UINT32_MAX : blocks)
    {
        // Sized from the clamped m_blocks, not the argument, so buffer and block count agree.
        if (kind == Kind::Dense)
            m_data.resize(std::size_t(m_blocks) * kBlockSize);
    }
    Kind kind() const { return m_kind; }
    uint64_t blockCount() const { return m_blocks; }
    // Saturates instead of wrapping: a sparse unit of 2^32 blocks gives 4294967295, not 0.
    uint32_t blocks() const { return m_blocks > UINT32_MAX ? UINT32_MAX : uint32_t(m_blocks); }
    bool contains(uint64_t lba, uint64_t count) const
    {
        // Written without lba + count, which could overflow. With 100 blocks, lba 98 allows count
        // 2 but not 3, and lba 100 allows only count 0.
        return lba <= m_blocks && count <= m_blocks - lba;
    }
    // Dense units only.
    uint8_t *at(uint64_t lba)
    {
        return m_kind == Kind::Dense ? m_data.data() + lba * kBlockSize : nullptr;
    }

    void read(uint64_t lba, uint64_t count, uint8_t *out)
    {
        // A null unit matches neither branch, so out keeps its old content.
        if (m_kind == Kind::Dense) {
            std::memcpy(out, at(lba), count * kBlockSize);
        } else if (m_kind == Kind::Sparse) {
            for (uint64_t i = 0; i < count; ++i, out += kBlockSize) {
                auto it = m_sparse.find(lba + i);
                // find, unlike operator[], adds no map entry for a block that is merely read.
                if (it == m_sparse.end())
                    std::memset(out, 0, kBlockSize);
                else
                    std::memcpy(out, it->second.get(), kBlockSize);
            }
        }
    }
    void write(uint64_t lba, uint64_t count, const uint8_t *in)
    {
        if (m_kind == Kind::Dense) {
            std::memcpy(at(lba), in, count * kBlockSize);
        } else if (m_kind == Kind::Sparse) {
            for (uint64_t i = 0; i < count; ++i, in += kBlockSize) {
                auto &block = m_sparse[lba + i];
                // The new block starts uninitialized; the full-block copy below fills it.
                if (!block)
                    block.reset(new uint8_t[kBlockSize]);
                std::memcpy(block.get(), in, kBlockSize);
            }
        }
    }

    // START STOP UNIT state.
    bool started = true;

private:
    Kind m_kind;
    uint64_t m_blocks;
    std::vector<uint8_t> m_data;
    std::unordered_map<uint64_t, std::unique_ptr<uint8_t[]>> m_sparse;
};

} // namespace Nolva::Sim
