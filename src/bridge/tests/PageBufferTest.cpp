#include "PageBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

bool allZero(const PageBuffer &buffer)
{
    return std::all_of(buffer.data(), buffer.data() + buffer.size(),
                       [](uint8_t byte) { return byte == 0; });
}

// A released block is handed out again, zero-filled, to a later buffer: what one page held
// never shows in the next one.
TEST(PageBufferTest, ReleasedBlocksComeBackZeroFilled)
{
    constexpr std::size_t bytes = 4096;
    const uint8_t *used = nullptr;
    {
        PageBuffer first;
        first.resize(bytes);
        ASSERT_TRUE(allZero(first));
        std::memset(first.data(), 0xA5, bytes);
        first.noteWritten(bytes);
        used = first.data();
    }

    // The store keeps a few blocks; taking more than it can hold reaches the used one.
    std::array<std::unique_ptr<PageBuffer>, 9> later;
    bool reused = false;
    for (auto &buffer : later) {
        buffer = std::make_unique<PageBuffer>();
        buffer->resize(bytes);
        EXPECT_TRUE(allZero(*buffer));
        reused = reused || buffer->data() == used;
    }
    EXPECT_TRUE(reused);
}

TEST(PageBufferTest, ResizeKeepsContentAndClearZeroesWhatWasWritten)
{
    PageBuffer buffer;
    EXPECT_TRUE(buffer.empty());
    buffer.resize(16);
    std::memset(buffer.data(), 1, 16);
    buffer.noteWritten(16);
    buffer.resize(3000);
    EXPECT_EQ(buffer.size(), 3000u);
    EXPECT_GE(buffer.capacity(), 3000u);
    EXPECT_EQ(buffer.data()[15], 1);
    EXPECT_EQ(buffer.data()[16], 0);
    EXPECT_EQ(buffer.data()[2999], 0);

    // Written bytes beyond a smaller size are still cleared.
    buffer.resize(8);
    buffer.clear();
    buffer.resize(3000);
    EXPECT_TRUE(allZero(buffer));

    buffer.release();
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.data(), nullptr);
}

} // namespace
