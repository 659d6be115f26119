#pragma once

#include "Harness.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace Nolva::StorPort {

// The port's side of SCSI requests: builds SRBs with their extensions and data buffers in the
// harness's address map, submits them as StorPort does (HwBuildIo unlocked, then HwStartIo under
// the StartIo lock when HwBuildIo answered true) and follows each one to RequestComplete.
//
// A second completion, the completion of an SRB that is not outstanding, or an SRB that never
// completes (outstanding() at the end) is an SRB fault. StorPortCompleteRequest completes every
// outstanding SRB of the address. With time-outs on, an SRB outstanding for longer than its
// TimeOutValue makes the host call HwResetBus(0) and restart every outstanding SRB's timer.
class SrbHost : public PortClient
{
public:
    enum class Op { Read, Write, Verify };

    struct Request
    {
        SCSI_PNP_REQUEST_BLOCK srb{}; // first: the SRB pointer is the request's
        uint32_t magic = 0;
        uint8_t sense[32] = {};
        Harness::DmaBuffer extension;
        Harness::DmaBuffer buffer; // pages mapped apart from one another
        uint8_t *data = nullptr;   // buffer.data + the offset chosen at creation
        size_t capacity = 0;       // bytes from data to the end of buffer
        std::vector<uint8_t> sgStorage;
        STOR_DEVICE_CAPABILITIES capabilities{};
        bool outstanding = false;
        unsigned completions = 0;
        uint64_t submittedUs = 0;
        Request *previous = nullptr;
        Request *next = nullptr;
        std::function<void(Request &)> done; // called at each good completion
        uint64_t user = 0;
    };

    explicit SrbHost(Harness &harness);
    ~SrbHost() override;
    SrbHost(const SrbHost &) = delete;
    SrbHost &operator=(const SrbHost &) = delete;

    // A request owned by the host, with a data buffer of capacity bytes that starts offset bytes
    // into its first page (a multiple of 4: the miniport's alignment).
    Request &create(size_t capacity = 4096, size_t offset = 0);

    // Fill a request (again) for one command. blocks is a 64-bit count only the 16-byte forms
    // carry; a 6-byte count of 256 is written as 0.
    void setTransfer(Request &r, Op op, unsigned cdbSize, UCHAR target, UCHAR lun, uint64_t lba,
                     uint32_t blocks);
    void setStartStop(Request &r, UCHAR target, UCHAR lun, bool start);
    void setFunction(Request &r, UCHAR function, UCHAR target, UCHAR lun);
    void setPnp(Request &r, UCHAR target, UCHAR lun, STOR_PNP_ACTION action);
    // An IO_CONTROL with the 28-byte header and dataLength bytes of data (copied from data).
    void setIoControl(Request &r, UCHAR target, ULONG code, const uint8_t *data, ULONG dataLength,
                      const char *signature = "zr47xxsg");

    // False when the request breaks the port's limits (not submitted) or HwBuildIo completed it.
    bool submit(Request &r);
    bool withinLimits(const Request &r) const;
    // Submits the request at the next step of the harness (from a completion callback, which
    // runs inside the miniport).
    void submitLater(Request &r, uint64_t delayUs = 0);

    void setTimeouts(bool on) { m_timeouts = on; }
    unsigned resetBusCalls() const { return m_resetCalls; }
    unsigned faults() const
    {
        Guard lock(*this);
        return unsigned(m_faults.size());
    }
    const std::vector<std::string> &faultLog() const { return m_faults; }
    size_t outstanding() const
    {
        Guard lock(*this);
        return m_outstanding;
    }
    uint64_t completedCount() const
    {
        Guard lock(*this);
        return m_completed;
    }

    // PortClient
    void requestCompleted(SCSI_REQUEST_BLOCK *srb) override;
    void completeAll(UCHAR path, UCHAR target, UCHAR lun, UCHAR status) override;
    STOR_SCATTER_GATHER_LIST *scatterGatherStorage(SCSI_REQUEST_BLOCK *srb,
                                                   size_t elements) override;
    uint64_t nextDeadlineUs() const override;
    void deadline(uint64_t nowUs) override;

private:
    static constexpr uint32_t kMagic = 0x53524248;
    // Takes the host's mutex when the harness runs threaded (one thread otherwise).
    class Guard
    {
    public:
        explicit Guard(const SrbHost &host)
            : m_mutex(host.m_harness.threaded() ? &host.m_mutex : nullptr)
        {
            if (m_mutex)
                m_mutex->lock();
        }
        ~Guard()
        {
            if (m_mutex)
                m_mutex->unlock();
        }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        std::mutex *m_mutex;
    };
    void unlink(Request &r);
    // Unlinks a completed request; false (a fault recorded) when it was not outstanding.
    bool finish(Request &r);
    Request *fromSrb(SCSI_REQUEST_BLOCK *srb);

    Harness &m_harness;
    // Guards the outstanding list, counts and faults: submitters and the completing thread
    // meet here in threaded mode. Never held while the miniport runs.
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Request>> m_requests;
    std::unordered_set<const void *> m_known; // every request's SRB (not consulted in bench mode)
    struct Later
    {
        uint64_t dueUs;
        Request *request;
    };
    std::vector<Later> m_later;
    std::vector<Later> m_laterRunning;
    Request *m_head = nullptr; // outstanding, oldest timer first
    Request *m_tail = nullptr;
    size_t m_outstanding = 0;
    uint64_t m_completed = 0;
    bool m_timeouts = false;
    unsigned m_resetCalls = 0;
    std::vector<std::string> m_faults;
};

} // namespace Nolva::StorPort
