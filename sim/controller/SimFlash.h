#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Nolva::Sim {

// The firmware flash of the simulated controller: what each adapter has received of an image,
// and the test's script (a refusal at one page, a gate before one page). Plain state: the
// caller (SimState) holds its mutex around every member.
//
// Pages are counted per image from 0 over both passes: a two-pass image has pages 0-31 in the
// pass of kind 3 and 32-63 in the pass of kind 9.
class SimFlash
{
public:
    // What an adapter received of its current image.
    struct Progress
    {
        uint8_t kind = 0;           // the announced kind; 0 before an announcement
        uint16_t nextPage = 0;      // the page number the pass expects next
        uint32_t received = 0;      // data bytes of the pass so far
        unsigned pageCalls = 0;     // pages of the image so far, both passes
        bool firstPassDone = false; // the kind 3 pass ended with its end flag
        std::vector<uint8_t> image; // the bytes of the current pass
    };

    // Outcome of a page: its status, and whether it completed the image.
    struct PageResult
    {
        uint8_t status = 0;
        bool imageComplete = false;
    };

    // The event a completed image raises.
    static constexpr uint16_t EventClass = 10;
    static constexpr uint16_t EventCode = 17;

    // ZR_Flash_PreData: accepts kind 3 or 9 (9 only after a complete pass of kind 3) and the
    // size 1048576; starts a pass.
    uint8_t preData(uint64_t adapter, const uint8_t *preData);
    // ZR_Flash_Bin: checks the command 15, the announced kind, the page number, the length and
    // the end flag, and records the data. The image completes with its only pass, or with
    // the pass of kind 9 when `twoPass`.
    PageResult page(uint64_t adapter, uint8_t command, uint8_t kind, const uint8_t *page,
                    bool twoPass);

    // A page refused by the script: counted, and the pass is over.
    void refusePage(uint64_t adapter);

    // The firmware version in an image's header; false (and `version` untouched) when the
    // image holds no valid header.
    static bool imageVersion(const std::vector<uint8_t> &image, std::array<uint16_t, 4> *version);

    // The image count of the next page of `adapter` (see above).
    unsigned nextPageCall(uint64_t adapter) const;
    // The last completed image of `adapter`; empty when none.
    std::vector<uint8_t> completedImage(uint64_t adapter) const;

    void reset();

    // Script.
    std::optional<unsigned> holdBefore;                  // the gate: wait before this page
    std::optional<unsigned> heldAt;                      // the page that waits at the gate
    std::optional<std::pair<unsigned, uint8_t>> refusal; // page and status, used once

private:
    std::map<uint64_t, Progress> m_progress;
    std::map<uint64_t, std::vector<uint8_t>> m_completed;
};

} // namespace Nolva::Sim
