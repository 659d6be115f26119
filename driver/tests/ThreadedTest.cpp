// The adapter on real threads: submitters run HwBuildIo unlocked and HwStartIo under the StartIo
// lock while the controller, the interrupt routine, the DPC and the timer run on threads of
// their own. Starts from a stopped adapter, so that submitters race to start it.
#include "DriverFixture.h"

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

namespace PtstorTest {
namespace {

using Op = SrbHost::Op;

// Four submitters share one adapter, and each works through its own group of six slots. Slots
// cover separate blocks, so the order in which threads run cannot change what a read should
// return.
class Threaded : public DriverFixture
{
protected:
    static constexpr unsigned kThreads = 4;
    static constexpr unsigned kSlots = 6; // requests each thread keeps in flight
    static constexpr unsigned kPerThread = 300;
    static constexpr uint32_t kSlotBlocks = 256; // each slot owns its own blocks

    // The busy flag hands the request back and forth. The submitter sets it, the completion
    // callback clears it with release, and the acquire load in body makes the finished data and
    // status visible. The other fields belong to the submitting thread; active marks a request
    // whose result has not been counted yet.
    struct Slot
    {
        HostRequest *request = nullptr;
        std::atomic<bool> busy{false};
        bool active = false;
        bool write = false;
        uint64_t base = 0;
        uint64_t lba = 0;
        uint32_t blocks = 0;
        unsigned attempts = 0;
        std::vector<uint8_t> reference;
    };

    void body(unsigned thread)
    {
        // A fixed seed per thread repeats the same sequence of transfers; only the interleaving
        // differs between runs.
        std::mt19937 rng(thread + 1);
        Slot *slots = &m_slots[thread * kSlots];
        unsigned issued = 0, finished = 0;
        while (finished < kPerThread) {
            for (unsigned i = 0; i < kSlots; ++i) {
                Slot &s = slots[i];
                if (s.busy.load(std::memory_order_acquire))
                    continue;
                HostRequest &r = *s.request;
                if (s.active) {
                    // The upper two bits of SrbStatus are flags (queue frozen, autosense valid),
                    // so they are masked off before the comparison.
                    const UCHAR status = r.srb.SrbStatus & 0x3F;
                    if (status == SRB_STATUS_SUCCESS) {
                        // The reference changes only once a write has succeeded, and reads are
                        // compared with it. LBA 1540 in a slot based at 1536 is 4 blocks in, at
                        // byte 2048.
                        uint8_t *ref = s.reference.data() + (s.lba - s.base) * 512;
                        if (s.write)
                            std::memcpy(ref, r.data, size_t(s.blocks) * 512);
                        else if (std::memcmp(ref, r.data, size_t(s.blocks) * 512) != 0)
                            ++m_mismatches;
                        s.active = false;
                        ++finished;
                    } else if (++s.attempts > 100000) {
                        // Counting an abandoned request as finished lets the loop end; the test
                        // then fails on m_abandoned.
                        ++m_abandoned;
                        s.active = false;
                        ++finished;
                    } else {
                        ++m_retries;
                        // Must come before the submit, because the completion can run on another
                        // thread before submit returns. Set afterwards, it would overwrite the
                        // callback's false and the slot would wait forever.
                        s.busy.store(true, std::memory_order_relaxed);
                        srbs().submit(r);
                        continue;
                    }
                }
                if (issued == kPerThread)
                    continue;
                s.write = rng() % 2;
                s.blocks = 1 + rng() % 64;
                // A transfer has 1 to 64 blocks. With 64 the start offset is at most 191, so it
                // ends at block 254 and stays inside the slot's 256.
                s.lba = s.base + rng() % (kSlotBlocks - s.blocks);
                s.attempts = 0;
                srbs().setTransfer(r, s.write ? Op::Write : Op::Read, 10, UCHAR(thread % 2), 0,
                                   s.lba, s.blocks);
                if (s.write) {
                    for (size_t b = 0; b < size_t(s.blocks) * 512; ++b)
                        r.data[b] = uint8_t(rng());
                }
                s.active = true;
                ++issued;
                s.busy.store(true, std::memory_order_relaxed);
                srbs().submit(r);
            }
            std::this_thread::yield();
        }
    }

    std::unique_ptr<Slot[]> m_slots{new Slot[kThreads * kSlots]};
    std::atomic<unsigned> m_mismatches{0}, m_abandoned{0}, m_retries{0};
};

TEST_F(Threaded, ThreadedStressFromAStoppedAdapter)
{
    ControllerScenario scenario;
    scenario.luns = {{0, 0, 4096}, {1, 0, 4096}};
    scenario.completionLatencyUs = 5;
    ASSERT_TRUE(startReady(scenario));
    harness.adapterControl(ScsiStopAdapter, nullptr);
    ASSERT_EQ(hba()->state, Ptstor::kAdapterStopped);
    auto handshakeStarts = [this] {
        size_t starts = 0;
        for (uint32_t state : controller->hostStates())
            starts += state == 2;
        return starts;
    };
    // startReady has already done a handshake, so the later check compares against this baseline.
    const size_t startsBefore = handshakeStarts();
    for (unsigned t = 0; t < kThreads; ++t) {
        for (unsigned i = 0; i < kSlots; ++i) {
            Slot &s = m_slots[t * kSlots + i];
            s.request = &srbs().create(64 * 512, (t * 7 + i) * 4 % 4096);
            s.request->done = [&s](HostRequest &) {
                s.busy.store(false, std::memory_order_release);
            };
            // Threads 0 and 2 share target 0, and 1 and 3 share target 1, so t / 2 separates the
            // pair. The highest base is 1536 + 1280 = 2816, which ends at 3072 of 4096 blocks.
            s.base = (t / 2) * kSlots * kSlotBlocks + i * kSlotBlocks;
            // Reads may come before the first write, so the units must start out zeroed.
            s.reference.assign(size_t(kSlotBlocks) * 512, 0);
        }
    }
    ASSERT_TRUE(harness.runThreaded(
            kThreads, [this](unsigned t) { body(t); }, [this] { return srbs().outstanding() == 0; },
            60000));
    EXPECT_EQ(m_mismatches.load(), 0u);
    EXPECT_EQ(m_abandoned.load(), 0u);
    // A retry adds one completion without finishing a request, so subtracting retries leaves 4 *
    // 300 = 1200.
    EXPECT_EQ(srbs().completedCount() - m_retries.load(), uint64_t(kThreads) * kPerThread);
    // The first request after the stop answered busy; the adapter started exactly once.
    EXPECT_EQ(harness.countLogged("Enter buildio first!!\n"), 1u);
    EXPECT_EQ(harness.countLogged("Restarting Adapter~~"), 0u);
    EXPECT_EQ(handshakeStarts(), startsBefore + 1);
    EXPECT_EQ(hba()->state, Ptstor::kAdapterReady);
    EXPECT_EQ(hba()->outstanding, 0u);
    // The units hold what the threads last wrote.
    for (unsigned t = 0; t < kThreads; ++t) {
        for (unsigned i = 0; i < kSlots; ++i) {
            const Slot &s = m_slots[t * kSlots + i];
            EXPECT_EQ(std::memcmp(controller->unit(uint8_t(t % 2), 0)->at(s.base),
                                  s.reference.data(), s.reference.size()),
                      0)
                    << t << "/" << i;
        }
    }
}

} // namespace
} // namespace PtstorTest
