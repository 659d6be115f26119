// A seeded workload on two logical units, byte-checked against a reference RAM disk, with
// combining off and on, both scatter/gather forms, and the controller's faults.
#include "DriverFixture.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace PtstorTest {
namespace {

using Op = SrbHost::Op;
using Fault = PcieController::Fault;

// caseName uses these values as indexes into its table of names, so a new or moved entry needs the
// same change there.
enum class Trouble { Busy, CheckConditions, StallUntilReset, SurpriseRemoval };

struct WorkloadCase
{
    unsigned combining; // 0 off, 1 on, 2 on with combined commands (capability bit 7)
    bool compact;
    Trouble trouble;
};

// Builds the readable suffix of each test: combining 2, compact and Busy give
// "CombinedCommandsCompactBusy". GoogleTest accepts only letters, digits and underscores here, and
// no two cases may share a name.
std::string caseName(const ::testing::TestParamInfo<WorkloadCase> &info)
{
    static const char *combining[] = {"Plain", "Combining", "CombinedCommands"};
    static const char *trouble[] = {"Busy", "CheckConditions", "StallUntilReset",
                                    "SurpriseRemoval"};
    return std::string(combining[info.param.combining]) +
           (info.param.compact ? "Compact" : "Standard") + trouble[int(info.param.trouble)];
}

class Workload
    : public DriverFixture
    , public ::testing::WithParamInterface<WorkloadCase>
{
protected:
    // At 512 bytes a block this is 4 MiB for each unit, and as much again for its reference copy.
    static constexpr uint32_t kBlocks = 8192; // per unit
    static constexpr unsigned kRequests = 500;
    static constexpr unsigned kDepth = 48;
    static constexpr unsigned kMaxAttempts = 1000;

    // One request from its first submission to its final result. The completion callback holds its
    // address, so jobs owns it through a unique_ptr and keeps it until the fixture goes.
    struct Job
    {
        HostRequest *request = nullptr;
        unsigned unit = 0;
        bool write = false;
        uint64_t lba = 0;
        uint32_t blocks = 0;
        unsigned attempts = 0;
    };

    void SetUp() override
    {
        const WorkloadCase &c = GetParam();
        if (c.combining)
            harness.setRegistryDword(kParametersKey, u"Settings", 1);
        ControllerScenario scenario;
        // Combined commands with compact lists, for example, give 0x4000 + 0x10 + 0x80 = 0x4090.
        scenario.capability =
                uint16_t(0x4000 | (c.compact ? 0x10 : 0) | (c.combining == 2 ? 0x80 : 0));
        scenario.luns = {{0, 0, kBlocks}, {1, 0, kBlocks}};
        ASSERT_TRUE(startReady(scenario));
        // Reads of blocks not yet written are compared with these zeros, so the units must start
        // out zeroed too.
        for (auto &r : reference)
            r.assign(size_t(kBlocks) * 512, 0);
        for (auto &r : uncertain)
            r.assign(kBlocks, false);
        srbs().setTimeouts(true);
    }

    // Two ranges meet when each starts before the other ends: 100 to 107 and 108 to 115 do not.
    // Overlapping requests could complete in either order, and the reference could then not tell
    // which data is right. Reads count as well as writes.
    bool overlaps(unsigned unit, uint64_t lba, uint32_t blocks) const
    {
        for (const Job *j : active) {
            if (j->unit == unit && lba < j->lba + j->blocks && j->lba < lba + blocks)
                return true;
        }
        return false;
    }

    // The next request: phases of random mixed I/O, long sequential runs of small writes, and
    // sequential mixed I/O of every size.
    bool next(Job &job)
    {
        // Requests 0 to 99 are random, 100 to 199 small sequential writes, 200 to 299 mixed
        // sequential, and then the cycle starts again.
        const unsigned phase = (issued / 100) % 3;
        for (int tries = 0; tries < 16; ++tries) {
            job.unit = unsigned(rng() % 2);
            job.write = phase == 1 || rng() % 2;
            uint32_t blocks = phase == 1 ? 1 + uint32_t(rng() % 16) : 1 + uint32_t(rng() % 256);
            uint64_t lba;
            if (phase == 0) {
                // With at most 256 blocks the divisor is at least 7936, and the range ends inside
                // the unit.
                lba = rng() % (kBlocks - blocks);
            } else {
                lba = cursor[job.unit];
                // A range that would cross the end starts over: 4 blocks at 8190 would reach 8194,
                // so they go to 0.
                if (lba + blocks > kBlocks)
                    lba = 0;
                // The cursor moves even when the range is then refused, so the next try on this
                // unit looks beyond the busy blocks.
                cursor[job.unit] = lba + blocks;
            }
            if (!overlaps(job.unit, lba, blocks)) {
                job.lba = lba;
                job.blocks = blocks;
                return true;
            }
        }
        // This can happen only while other requests are active, so a later completion sets refill
        // and issue tries again.
        return false;
    }

    HostRequest &requestFor(const Job &job)
    {
        HostRequest *r = nullptr;
        if (!spare.empty()) {
            r = spare.back();
            spare.pop_back();
        } else {
            // The largest transfer is 256 blocks, 131072 bytes, and the largest offset below is
            // 4092, so both fit in the extra 4096 bytes.
            r = &srbs().create(128 * 1024 + 4096, 0);
        }
        // Varies where the data starts, in steps of four bytes, so that transfers split
        // differently over memory pages.
        const size_t offset = (rng() % 1024) * 4;
        r->data = r->buffer.data + offset;
        r->capacity = r->buffer.size - offset;
        static const unsigned sizes[] = {6, 10, 12, 16};
        unsigned cdb = sizes[rng() % 4];
        // A 6-byte CDB has room for a 21-bit block address and at most 256 blocks.
        if (cdb == 6 && (job.lba > 0x1FFFFF || job.blocks > 256))
            cdb = 10;
        srbs().setTransfer(*r, job.write ? Op::Write : Op::Read, cdb, UCHAR(job.unit), 0, job.lba,
                           job.blocks);
        if (job.write) {
            for (size_t i = 0; i < size_t(job.blocks) * 512; ++i)
                r->data[i] = uint8_t(rng());
        }
        return *r;
    }

    // Fills the queue up to kDepth. Only run calls it, so a request's callback is never replaced
    // while that callback is still running.
    void issue()
    {
        while (!removed && active.size() < kDepth && issued < kRequests) {
            auto job = std::make_unique<Job>();
            if (!next(*job))
                return;
            HostRequest &r = requestFor(*job);
            job->request = &r;
            Job *raw = job.get();
            r.done = [this, raw](HostRequest &) { finished(*raw); };
            // The job must be listed before submit, because finished looks it up in active and
            // erases what it finds.
            active.push_back(raw);
            jobs.push_back(std::move(job));
            ++issued;
            ++raw->attempts;
            srbs().submit(r);
        }
    }

    // Takes each completion: settles the job against the reference, or submits it again and leaves
    // it active, so that its blocks stay reserved and done does not advance.
    void finished(Job &job)
    {
        // The stall lasts until the controller is reset.
        if (GetParam().trouble == Trouble::StallUntilReset && controller->resets() > 0)
            controller->withholdCompletions(false);
        HostRequest &r = *job.request;
        // Drops the two top bits, which are flags beside the status code (sense data valid, queue
        // frozen).
        const UCHAR status = r.srb.SrbStatus & 0x3F;
        const size_t bytes = size_t(job.blocks) * 512;
        uint8_t *ref = reference[job.unit].data() + job.lba * 512;
        if (status == SRB_STATUS_SUCCESS) {
            if (job.write) {
                // The reference changes only once a write succeeds; until then overlaps keeps
                // every other request off these blocks.
                std::memcpy(ref, r.data, bytes);
            } else if (std::memcmp(ref, r.data, bytes) != 0) {
                ++mismatches;
            }
        } else if (removed || status == SRB_STATUS_NO_DEVICE ||
                   status == SRB_STATUS_SELECTION_TIMEOUT) {
            // Gone with the controller: a write may or may not have reached the unit.
            if (job.write) {
                // Marked block by block, since a write cut short may have stored only some of its
                // blocks.
                for (uint32_t b = 0; b < job.blocks; ++b)
                    uncertain[job.unit][job.lba + b] = true;
                std::memcpy(alternative(job.unit, job.lba), r.data, bytes);
            }
        } else if (++job.attempts <= kMaxAttempts) {
            // The buffer is kept as it is, so a repeated write carries the same data.
            ++retries;
            srbs().submitLater(r, 100000);
            return;
        } else {
            ++abandoned;
        }
        active.erase(std::find(active.begin(), active.end(), &job));
        spare.push_back(&r);
        ++done;
        afterCompletion();
    }

    // What a write that went with the controller would have left.
    uint8_t *alternative(unsigned unit, uint64_t lba)
    {
        auto &a = alternatives[unit];
        if (a.empty())
            a.assign(size_t(kBlocks) * 512, 0);
        return a.data() + lba * 512;
    }

    // Runs once for each job that leaves active, not for retries, so faults come at fixed counts
    // of finished jobs: Busy at 37, 74 and so on.
    void afterCompletion()
    {
        const Trouble trouble = GetParam().trouble;
        if (trouble == Trouble::Busy && done % 37 == 0)
            controller->injectFault({Fault::Status, 8});
        if (trouble == Trouble::CheckConditions && done % 41 == 0)
            controller->injectFault({Fault::CheckCondition, 0, 3, 0x11, 0});
        // done grows by one per call, so the stall begins exactly once; finished lifts it after
        // the reset.
        if (trouble == Trouble::StallUntilReset && done == 150)
            controller->withholdCompletions(true);
        refill = true;
    }

    // Drives the workload until nothing is active and nothing more will be issued. False means
    // that an hour of harness time passed or the guard tripped.
    bool run()
    {
        issue();
        const uint64_t bound = harness.nowUs() + 3600ull * 1000000;
        while (harness.nowUs() < bound && !harness.guardTripped()) {
            if (refill) {
                refill = false;
                // Submitting from the completion would run inside the miniport: do it here.
                issue();
            }
            // Waits for at least 24 active requests, so that the removal really catches work in
            // flight.
            if (GetParam().trouble == Trouble::SurpriseRemoval && done >= 300 && !removed &&
                active.size() >= kDepth / 2) {
                controller->remove();
                removed = true;
                activeAtRemoval = unsigned(active.size());
            }
            if (active.empty() && (issued >= kRequests || removed))
                return true;
            harness.runUntil([this] { return refill || active.empty(); }, 1000);
        }
        return false;
    }

    // The seed is fixed and the raw output is used without library distributions, so the generator
    // yields the same numbers on every platform.
    std::mt19937_64 rng{20261214};
    std::vector<uint8_t> reference[2];
    std::vector<uint8_t> alternatives[2];
    std::vector<bool> uncertain[2];
    uint64_t cursor[2] = {0, 4096};
    std::vector<std::unique_ptr<Job>> jobs;
    std::vector<Job *> active;
    std::vector<HostRequest *> spare;
    unsigned issued = 0, done = 0, retries = 0, abandoned = 0, mismatches = 0;
    bool refill = false;
    bool removed = false;
    unsigned activeAtRemoval = 0;
};

TEST_P(Workload, UnitsEqualTheReferenceDisk)
{
    ASSERT_TRUE(run()) << "done " << done << " of " << issued << " " << harness.guardReason();
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(abandoned, 0u);
    EXPECT_EQ(srbs().outstanding(), 0u);
    for (unsigned unit = 0; unit < 2; ++unit) {
        const uint8_t *lun = controller->unit(uint8_t(unit), 0)->at(0);
        for (uint32_t block = 0; block < kBlocks; ++block) {
            const size_t at = size_t(block) * 512;
            const bool same = std::memcmp(lun + at, reference[unit].data() + at, 512) == 0;
            // The flag is tested first because alternatives stays empty for a unit that lost no
            // write.
            const bool other = uncertain[unit][block] &&
                               std::memcmp(lun + at, alternatives[unit].data() + at, 512) == 0;
            // Stops at the first wrong block instead of reporting up to 16384 of them.
            ASSERT_TRUE(same || other) << "unit " << unit << " block " << block;
        }
    }
    const Trouble trouble = GetParam().trouble;
    if (trouble == Trouble::StallUntilReset) {
        EXPECT_EQ(controller->resets(), 1u);
        EXPECT_GT(retries, 0u);
    }
    if (trouble == Trouble::SurpriseRemoval) {
        EXPECT_TRUE(removed);
        EXPECT_GE(activeAtRemoval, kDepth / 2);
        EXPECT_TRUE(hba()->removed);
        EXPECT_EQ(harness.completeRequestCalls().size(), 1u);
    } else {
        // Without a removal every request must have been issued; a removal ends the issuing early.
        EXPECT_EQ(issued, kRequests);
    }
    if (GetParam().combining == 2 && trouble != Trouble::SurpriseRemoval) {
        EXPECT_GT(controller->vendorFrames(), 0u);
    }
}

// Every combination: 3 combining modes, 2 list forms and 4 troubles make 24 cases.
std::vector<WorkloadCase> allCases()
{
    std::vector<WorkloadCase> cases;
    for (unsigned combining : {0u, 1u, 2u})
        for (bool compact : {false, true})
            for (Trouble t : {Trouble::Busy, Trouble::CheckConditions, Trouble::StallUntilReset,
                              Trouble::SurpriseRemoval})
                cases.push_back({combining, compact, t});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeded, Workload, ::testing::ValuesIn(allCases()), caseName);

} // namespace
} // namespace PtstorTest
