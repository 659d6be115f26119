/*
 * Sends a firmware image to an adapter on a thread of its own while callers poll its progress.
 * startUpload publishes the running state and starts the thread, which checks the image header,
 * the adapter and the file before sending the pages in one or two passes, depending on an adapter
 * feature bit. Two atomics carry percentage and result between the threads. A failure stores its
 * code and sets the percentage to 0; success leaves 100 until takeProgress has reported it.
 */
#include "FWOperation.h"

#include "ThreadName.h"

#include <zr_api.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint16_t InvalidFlashDescriptor = ZrApi::Status::InvalidFlashDescriptor;
constexpr uint32_t ImageSize = ZrApi::FlashBinPage::ImageSize;

// Reads up to `size` bytes, retrying a failing read up to three attempts in all; the number
// of bytes read, 0 at the end of the file or after three failures.
std::size_t readPage(int fd, uint8_t *data, std::size_t size)
{
    // Short reads are joined until the page is full. An interrupted read is repeated without
    // counting as a failure, and failures add up over the whole page. Bytes read before the third
    // failure are still returned, so the caller may get a short page.
    std::size_t got = 0;
    int failures = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR && ++failures == 3) {
            break;
        }
    }
    return got;
}

} // namespace

std::shared_ptr<FWOperation> FWOperation::instance()
{
    // The mutex spans both the lookup and the creation, so two first callers cannot each make an
    // object. The static pointer is weak and therefore does not keep the object alive itself.
    static std::mutex mutex;
    static std::weak_ptr<FWOperation> current;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<FWOperation> operation = current.lock();
    if (!operation) {
        // The constructor is private, which std::make_shared could not reach.
        operation.reset(new FWOperation);
        current = operation;
    }
    return operation;
}

FWOperation::~FWOperation()
{
    // A finished thread stays joinable until joined, and destroying a joinable std::thread
    // terminates the process.
    if (m_thread.joinable())
        m_thread.join();
}

uint16_t FWOperation::getPercentage()
{
    const uint16_t percentage = m_percentage.load(std::memory_order_acquire);
    m_log->entry(BridgeLog::Util, "FWOperation::getPercentage");
    m_log->fragment("m_percentage %d", percentage);
    m_log->endLine();
    return percentage;
}

void FWOperation::setPercentage(uint16_t percentage)
{
    m_percentage.store(percentage, std::memory_order_release);
}

uint16_t FWOperation::lastRet() const
{
    return m_lastRet.load(std::memory_order_acquire);
}

void FWOperation::setLastRet(uint16_t lastRet)
{
    m_lastRet.store(lastRet, std::memory_order_release);
}

bool FWOperation::startUpload(uint8_t adapterId, const std::string &path)
{
    const uint16_t percentage = m_percentage.load(std::memory_order_acquire);
    if (percentage != 0 && percentage != 100)
        return false;
    // A thread that has refused its image may still be asking for the adapter's record.
    if (m_thread.joinable())
        m_thread.join();
    // Plain members may be written here because the previous thread has been joined and the next
    // one is not yet started.
    m_adapterId = adapterId;
    m_filePath = path;
    // Cleared before the 1 is published, so a poll that sees the new upload running does not pick
    // up the result of the last one.
    m_lastRet.store(0, std::memory_order_relaxed);
    // Must precede the start of the thread: stored afterwards, the 1 could overwrite the 0 of an
    // upload that failed at once, and startUpload would then refuse every later call.
    m_percentage.store(1, std::memory_order_release);
    m_thread = std::thread(&FWOperation::upload_thread, this);
    Nolva::Platform::setThreadName(m_thread, "fw-upload");
    return true;
}

FWOperation::Progress FWOperation::takeProgress()
{
    Progress progress;
    progress.percentage = getPercentage();
    // Relaxed is enough, because the acquiring load in getPercentage comes first and makes the
    // result stored before that percentage visible.
    progress.lastRet = m_lastRet.load(std::memory_order_relaxed);
    if (progress.percentage == 100) {
        // Exchanged only if the value is still 100, so a different percentage stored since the
        // read is not wiped out.
        uint16_t expected = 100;
        m_percentage.compare_exchange_strong(expected, 0, std::memory_order_acq_rel);
    }
    return progress;
}

void FWOperation::fail(uint16_t lastRet)
{
    m_lastRet.store(lastRet, std::memory_order_relaxed);
    m_percentage.store(0, std::memory_order_release);
}

void FWOperation::setProgress(uint16_t percentage)
{
    m_percentage.store(percentage, std::memory_order_release);
}

void FWOperation::upload_thread()
{
    uint8_t type = 0xFF;
    uint8_t version[ZrApi::FlashVersionSize] = {};
    uint16_t deviceId = 0xFFFF;
    if (ZR_Flash_GetHeaderInfo(m_filePath.c_str(), &type, version, &deviceId) != 0 ||
        type != ZrApi::FlashTypeFirmware) {
        m_log->entry(BridgeLog::ApiData, "upload_thread ZR_Flash_GetHeaderInfo failed");
        m_log->endLine();
        // The thread does not end here; it goes on to ask for the adapter information and stops at
        // the result check after it.
        fail(InvalidFlashDescriptor);
    }

    uint8_t info[ZrApi::AdapterInfo::Size] = {};
    uint8_t count = 1;
    const uint8_t infoStatus = ZR_Adapter_GetInfo(m_adapterId, &count, info);
    // startUpload cleared the result, so a value other than 0 means the image was refused above.
    // That code is kept, and the status of the adapter call is dropped.
    if (m_lastRet.load(std::memory_order_relaxed) != 0)
        return;
    if (infoStatus != 0) {
        fail(infoStatus);
        return;
    }
    const uint32_t features = ZrApi::get32(info, ZrApi::AdapterInfo::AdvancedFeatures2);
    m_log->entry(BridgeLog::ApiData, "upload_thread ZR_Adapter_GetInfo");
    m_log->fragment("AdvancedFeatures2 %d", static_cast<int>(features));
    m_log->endLine();
    const bool twoPass = features & ZrApi::AdapterInfo::FeatureTwoPassFlash;

    // The path is passed as the host's bytes; the size comes from the opened file. Non-blocking,
    // so that a FIFO named as the image cannot hold the thread (and with it the unload).
    const int fd = ::open(m_filePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_log->entry(BridgeLog::ApiData, "upload_thread open file failed");
        m_log->fragment("path %s", m_filePath.c_str());
        m_log->endLine();
        fail(InvalidFlashDescriptor);
        return;
    }
    struct stat status;
    // Only a regular file of exactly ImageSize bytes passes. This is also where a FIFO, which the
    // non-blocking open lets through, is turned away.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != ImageSize) {
        m_log->entry(BridgeLog::ApiData, "file is not 1M");
        m_log->endLine();
        fail(InvalidFlashDescriptor);
        ::close(fd);
        return;
    }

    // Shared by both passes: the size is set once, and only the kind changes before each
    // announcement.
    uint8_t preData[ZrApi::FlashPreData::Size] = {};
    ZrApi::put32(preData, ZrApi::FlashPreData::ImageSize, ImageSize);
    std::vector<uint8_t> page(ZrApi::FlashBinPage::Size);

    setProgress(5);
    ZrApi::put8(preData, ZrApi::FlashPreData::Kind, ZrApi::FlashBinPage::KindFirst);
    ZR_Flash_PreData(m_adapterId, preData);
    setProgress(10);
    bool sent = sendPass(fd, ZrApi::FlashBinPage::KindFirst, twoPass, page.data());

    if (sent && twoPass) {
        ZrApi::put8(preData, ZrApi::FlashPreData::Kind, ZrApi::FlashBinPage::KindSecond);
        ZR_Flash_PreData(m_adapterId, preData);
        // The first pass leaves the file position at the end of the image and sendPass starts from
        // the current one, so the file is rewound first.
        sent = ::lseek(fd, 0, SEEK_SET) == 0 &&
               sendPass(fd, ZrApi::FlashBinPage::KindSecond, twoPass, page.data());
        // sendPass stores its own failures; a result still 0 means the rewind failed, which has
        // yet to be recorded.
        if (!sent && m_lastRet.load(std::memory_order_relaxed) == 0)
            fail(InvalidFlashDescriptor);
    }
    ::close(fd);

    // Only the end reports 100: a host that reads it sets it back to 0 and stops polling.
    if (sent)
        setProgress(100);
}

bool FWOperation::sendPass(int fd, uint8_t kind, bool twoPass, uint8_t *page)
{
    namespace Page = ZrApi::FlashBinPage;
    const bool second = kind == Page::KindSecond;
    const uint32_t base = second ? 55 : 10;
    // One more bit of shift halves what a page adds, so that two passes share the range a single
    // pass has to itself.
    const unsigned shift = twoPass ? 21 : 20;
    uint8_t *data = page + Page::Data;

    uint16_t number = 0;
    for (;;) {
        // Position is taken from the descriptor on each round, so a short page is simply followed
        // by one that starts where it ended.
        const off_t position = ::lseek(fd, 0, SEEK_CUR);
        if (position < 0 || position >= ImageSize) {
            fail(InvalidFlashDescriptor);
            return false;
        }
        // Limited to what remains of the image, so a file that has grown since the size check is
        // not read beyond it.
        const std::size_t wanted = std::min<std::size_t>(Page::MaxData, ImageSize - position);
        const std::size_t got = readPage(fd, data, wanted);
        if (got == 0) {
            // The file ended before the image did.
            fail(InvalidFlashDescriptor);
            return false;
        }
        // Decided by bytes, not by page count, so it also holds after short pages.
        const bool last = position + static_cast<off_t>(got) == ImageSize;
        ZrApi::put32(page, Page::DataBytes, static_cast<uint32_t>(got));
        ZrApi::put16(page, Page::PageNumber, number);
        ZrApi::put8(page, Page::Last, last ? 1 : 0);

        m_log->entry(BridgeLog::ApiData, "upload_thread ZR_Flash_Bin");
        m_log->fragment(second ? "page again %d m_percentage %d" : "page %d m_percentage %d",
                        number, m_percentage.load(std::memory_order_relaxed));
        m_log->endLine();

        const uint8_t status = ZR_Flash_Bin(m_adapterId, Page::Command, kind, page);
        if (status != 0) {
            fail(status);
            m_log->entry(BridgeLog::ApiData, second ? "upload_thread twice ZR_Flash_Bin failed"
                                                    : "upload_thread ZR_Flash_Bin failed");
            m_log->endLine();
            return false;
        }
        ++number;
        // A page adds 2.8125 points in a single pass and 1.40625 in each of two. After 32 pages a
        // single pass computes 10 + 90 = 100, a first pass 10 + 45 = 55, where the second begins.
        // The cap at 99 keeps 100 for the finished upload.
        const uint32_t progress = base + ((uint32_t(number) * 2949120u) >> shift);
        setProgress(static_cast<uint16_t>(std::min<uint32_t>(progress, 99)));
        if (last)
            return true;
    }
}
