/*
 * Takes in a firmware image page by page, with separate progress for each adapter key. preData
 * opens a pass, page checks and appends the data, and the last page either closes the first of two
 * passes or moves the image to the completed ones. A refused page ends its pass, so preData must
 * come again before more pages. No lock is taken here.
 */
#include "SimFlash.h"

#include "zr_api.h"

#include <cstring>

namespace Nolva::Sim {

using namespace ZrApi;

uint8_t SimFlash::preData(uint64_t adapter, const uint8_t *preData)
{
    if (!preData)
        return Status::InvalidParameter;
    const uint8_t kind = get8(preData, FlashPreData::Kind);
    if (get32(preData, FlashPreData::ImageSize) != FlashBinPage::ImageSize)
        return Status::InvalidFlashDescriptor;
    Progress &progress = m_progress[adapter];
    // A first pass forgets all earlier progress. A second pass keeps `pageCalls` and
    // `firstPassDone`, so page counting runs on and a refused second pass can be announced again
    // without repeating the first.
    if (kind == FlashBinPage::KindFirst) {
        progress = Progress();
    } else if (kind != FlashBinPage::KindSecond || !progress.firstPassDone) {
        return Status::InvalidFlashType;
    }
    progress.kind = kind;
    progress.nextPage = 0;
    progress.received = 0;
    // Each pass collects from empty, so a two-pass image ends up with the second pass's bytes.
    progress.image.clear();
    return Status::Ok;
}

SimFlash::PageResult SimFlash::page(uint64_t adapter, uint8_t command, uint8_t kind,
                                    const uint8_t *page, bool twoPass)
{
    PageResult result;
    Progress &progress = m_progress[adapter];
    const auto refuse = [&](uint8_t status) {
        progress.kind = 0; // the pass is over: a new announcement must start it again
        result.status = status;
        return result;
    };
    // Counted before the checks, so a refused page uses up its number too.
    ++progress.pageCalls;
    if (!page || command != FlashBinPage::Command)
        return refuse(Status::InvalidParameter);
    if (progress.kind == 0 || kind != progress.kind)
        return refuse(Status::InvalidFlashType);
    const uint32_t bytes = get32(page, FlashBinPage::DataBytes);
    const bool last = get8(page, FlashBinPage::Last) != 0;
    // The flag must be set exactly when the total reaches the image size: after 31 pages of 32768
    // bytes, the 32nd brings 1015808 to 1048576 and has to carry it.
    if (get16(page, FlashBinPage::PageNumber) != progress.nextPage ||
        bytes > FlashBinPage::MaxData || progress.received + bytes > FlashBinPage::ImageSize ||
        last != (progress.received + bytes == FlashBinPage::ImageSize))
        return refuse(Status::InvalidParameter);

    progress.image.insert(progress.image.end(), page + FlashBinPage::Data,
                          page + FlashBinPage::Data + bytes);
    progress.received += bytes;
    ++progress.nextPage;
    if (!last)
        return result;

    if (kind == FlashBinPage::KindFirst && twoPass) {
        progress.firstPassDone = true;
        progress.kind = 0;
        return result;
    }
    m_completed[adapter] = std::move(progress.image);
    // Also sets the page count back to 0 for the next image.
    progress = Progress();
    result.imageComplete = true;
    return result;
}

void SimFlash::refusePage(uint64_t adapter)
{
    // Leaves the same state as a page refused by page(), without looking at its data.
    Progress &progress = m_progress[adapter];
    ++progress.pageCalls;
    progress.kind = 0;
}

unsigned SimFlash::nextPageCall(uint64_t adapter) const
{
    const auto it = m_progress.find(adapter);
    return it == m_progress.end() ? 0 : it->second.pageCalls;
}

std::vector<uint8_t> SimFlash::completedImage(uint64_t adapter) const
{
    const auto it = m_completed.find(adapter);
    return it == m_completed.end() ? std::vector<uint8_t>() : it->second;
}

bool SimFlash::imageVersion(const std::vector<uint8_t> &image, std::array<uint16_t, 4> *version)
{
    // The size is checked first so that the reads of magic and version stay inside the image. On
    // false, `version` is left untouched.
    if (image.size() < FlashHeader::Size ||
        std::memcmp(image.data() + FlashHeader::Magic, FlashHeader::MagicText,
                    FlashHeader::MagicLength) != 0)
        return false;
    for (std::size_t i = 0; i < version->size(); ++i)
        (*version)[i] = get16(image.data(), FlashHeader::Version + 2 * i);
    return true;
}

void SimFlash::reset()
{
    m_progress.clear();
    m_completed.clear();
    holdBefore.reset();
    heldAt.reset();
    refusal.reset();
}

} // namespace Nolva::Sim
