#include "PageBuffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

using Block = std::vector<uint8_t>;

// Blocks kept for reuse. One export call has at most a handful of paged wrappers alive at
// once; blocks beyond the slots, or larger than any page of 32 records, are freed.
constexpr std::size_t Slots = 8;
constexpr std::size_t LargestKept = 64 * 1024;

// Zero-initialised before any code of the library runs, so that no initialisation order
// matters.
std::atomic<Block *> g_slots[Slots];

// Frees the kept blocks when the library is unloaded.
struct StoreCleanup
{
    ~StoreCleanup()
    {
        for (auto &slot : g_slots)
            delete slot.exchange(nullptr, std::memory_order_acquire);
    }
} g_cleanup;

// A zero-filled block of at least `bytes` bytes: a kept one when the store has one, else a
// new one.
Block *takeBlock(std::size_t bytes)
{
    for (auto &slot : g_slots) {
        if (slot.load(std::memory_order_relaxed) == nullptr)
            continue;
        if (Block *block = slot.exchange(nullptr, std::memory_order_acquire)) {
            if (block->size() < bytes)
                block->resize(bytes);
            return block;
        }
    }
    return new Block(bytes);
}

// Keeps a zero-filled block for reuse, or frees it when the store is full.
void giveBack(Block *block)
{
    if (block->size() <= LargestKept) {
        for (auto &slot : g_slots) {
            Block *empty = nullptr;
            if (slot.compare_exchange_strong(empty, block, std::memory_order_release,
                                             std::memory_order_relaxed))
                return;
        }
    }
    delete block;
}

} // namespace

void PageBuffer::resize(std::size_t bytes)
{
    if (bytes == 0) {
        release();
        return;
    }
    if (!m_block) {
        m_block = takeBlock(bytes);
    } else if (m_block->size() < bytes) {
        // Vector growth value-initialises the new bytes: the zero invariant holds.
        m_block->resize(bytes);
    }
    m_size = bytes;
}

void PageBuffer::clear()
{
    if (m_block && m_written != 0)
        std::memset(m_block->data(), 0, m_written);
    m_written = 0;
}

void PageBuffer::release()
{
    if (!m_block)
        return;
    clear();
    giveBack(m_block);
    m_block = nullptr;
    m_size = 0;
}

void PageBuffer::noteWritten(std::size_t end)
{
    m_written = std::max(m_written, std::min(end, m_size));
}
