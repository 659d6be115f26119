#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The memory of one controller page. Blocks come from a small store shared by the whole
// library and go back to it when the buffer is released, so that the pages of the wrappers of
// one export call reuse the blocks of the previous call instead of allocating and zero-filling
// new ones. The store takes no lock (its slots are exchanged atomically), so a buffer may be
// taken and released on any thread; a buffer itself belongs to one thread at a time.
//
// Every byte of a buffer beyond the prefix marked written is zero, and so is every byte of a
// block in the store: a buffer is handed out zero-filled.
class PageBuffer
{
public:
    PageBuffer() = default;
    ~PageBuffer() { release(); }

    PageBuffer(const PageBuffer &) = delete;
    PageBuffer &operator=(const PageBuffer &) = delete;

    // Makes the buffer `bytes` long. Content up to the smaller of the two sizes stays; bytes
    // beyond the old size are zero.
    void resize(std::size_t bytes);
    // Zero-fills the bytes written since the last clear.
    void clear();
    // Clears the buffer and gives its block back to the store; the buffer is then empty.
    void release();

    // Bytes [0, end) may hold data now (bounded by the size).
    void noteWritten(std::size_t end);

    uint8_t *data() { return m_block ? m_block->data() : nullptr; }
    const uint8_t *data() const { return m_block ? m_block->data() : nullptr; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Bytes of the block behind the buffer: at least size(), more when the store handed out a
    // larger block.
    std::size_t capacity() const { return m_block ? m_block->size() : 0; }

private:
    using Block = std::vector<uint8_t>;

    Block *m_block = nullptr;
    std::size_t m_size = 0;
    std::size_t m_written = 0; // bytes of the block that may be non-zero
};
