#include "SrbHost.h"

#include <algorithm>
#include <cstring>

namespace Nolva::StorPort {

namespace {
constexpr size_t kPage = 4096;

void putBig(uint8_t *p, uint64_t value, unsigned bytes)
{
    for (unsigned i = 0; i < bytes; ++i)
        p[i] = uint8_t(value >> (8 * (bytes - 1 - i)));
}

uint8_t opcode(SrbHost::Op op, unsigned cdbSize)
{
    const bool read = op == SrbHost::Op::Read;
    switch (cdbSize) {
    case 6:
        return read ? 0x08 : 0x0A;
    case 12:
        return read ? 0xA8 : 0xAA;
    case 16:
        return op == SrbHost::Op::Verify ? 0x8F : read ? 0x88 : 0x8A;
    default:
        return op == SrbHost::Op::Verify ? 0x2F : read ? 0x28 : 0x2A;
    }
}
} // namespace

SrbHost::SrbHost(Harness &harness)
    : m_harness(harness)
{
    m_harness.setPortClient(this);
}

SrbHost::~SrbHost()
{
    m_harness.setPortClient(nullptr);
}

SrbHost::Request &SrbHost::create(size_t capacity, size_t offset)
{
    auto request = std::make_unique<Request>();
    Request &r = *request;
    r.magic = kMagic;
    offset &= ~size_t(3);
    r.extension = m_harness.allocateDma(m_harness.initData().SrbExtensionSize);
    r.buffer = m_harness.allocateScattered(capacity + offset);
    r.data = r.buffer.data ? r.buffer.data + offset : nullptr;
    r.capacity = r.buffer.data ? capacity : 0;
    const size_t elements = (capacity + offset) / kPage + 2;
    r.sgStorage.assign(
            sizeof(STOR_SCATTER_GATHER_LIST) + elements * sizeof(STOR_SCATTER_GATHER_ELEMENT), 0);
    m_known.insert(&r.srb);
    m_requests.push_back(std::move(request));
    return r;
}

void SrbHost::setFunction(Request &r, UCHAR function, UCHAR target, UCHAR lun)
{
    SCSI_PNP_REQUEST_BLOCK &s = r.srb;
    s = SCSI_PNP_REQUEST_BLOCK{};
    s.Length = sizeof(SCSI_REQUEST_BLOCK);
    s.Function = function;
    s.TargetId = target;
    s.Lun = lun;
    s.QueueTag = 1;
    s.TimeOutValue = 60;
    s.SenseInfoBuffer = r.sense;
    s.SenseInfoBufferLength = sizeof(r.sense);
    s.SrbExtension = r.extension.data;
    s.DataBuffer = r.data;
}

void SrbHost::setTransfer(Request &r, Op op, unsigned cdbSize, UCHAR target, UCHAR lun,
                          uint64_t lba, uint32_t blocks)
{
    setFunction(r, SRB_FUNCTION_EXECUTE_SCSI, target, lun);
    SCSI_PNP_REQUEST_BLOCK &s = r.srb;
    s.CdbLength = UCHAR(cdbSize);
    uint8_t *cdb = s.Cdb;
    cdb[0] = opcode(op, cdbSize);
    switch (cdbSize) {
    case 6:
        cdb[1] = uint8_t(lba >> 16 & 0x1F);
        cdb[2] = uint8_t(lba >> 8);
        cdb[3] = uint8_t(lba);
        cdb[4] = uint8_t(blocks == 256 ? 0 : blocks);
        break;
    case 12:
        putBig(cdb + 2, lba, 4);
        putBig(cdb + 6, blocks, 4);
        break;
    case 16:
        putBig(cdb + 2, lba, 8);
        putBig(cdb + 10, blocks, 4);
        break;
    default:
        putBig(cdb + 2, lba, 4);
        putBig(cdb + 7, blocks, 2);
        break;
    }
    if (op == Op::Verify) {
        s.DataTransferLength = 0;
        s.DataBuffer = nullptr;
    } else {
        s.DataTransferLength = blocks * 512u;
        s.SrbFlags = op == Op::Read ? SRB_FLAGS_DATA_IN : SRB_FLAGS_DATA_OUT;
    }
}

void SrbHost::setStartStop(Request &r, UCHAR target, UCHAR lun, bool start)
{
    setFunction(r, SRB_FUNCTION_EXECUTE_SCSI, target, lun);
    r.srb.CdbLength = 6;
    r.srb.Cdb[0] = 0x1B;
    r.srb.Cdb[4] = start ? 1 : 0;
    r.srb.DataBuffer = nullptr;
}

void SrbHost::setPnp(Request &r, UCHAR target, UCHAR lun, STOR_PNP_ACTION action)
{
    setFunction(r, SRB_FUNCTION_PNP, target, lun);
    r.srb.Length = sizeof(SCSI_PNP_REQUEST_BLOCK);
    r.srb.PnPAction = action;
    r.capabilities = STOR_DEVICE_CAPABILITIES{};
    r.srb.DataBuffer = &r.capabilities;
    r.srb.DataTransferLength = sizeof(r.capabilities);
}

void SrbHost::setIoControl(Request &r, UCHAR target, ULONG code, const uint8_t *data,
                           ULONG dataLength, const char *signature)
{
    setFunction(r, SRB_FUNCTION_IO_CONTROL, target, 0);
    SRB_IO_CONTROL header{};
    header.HeaderLength = sizeof(header);
    std::memcpy(header.Signature, signature, 8);
    header.Timeout = 60;
    header.ControlCode = code;
    header.Length = dataLength;
    const ULONG total = ULONG(sizeof(header)) + dataLength;
    if (!r.data || total > r.capacity)
        return;
    std::memcpy(r.data, &header, sizeof(header));
    if (dataLength)
        std::memcpy(r.data + sizeof(header), data, dataLength);
    r.srb.DataTransferLength = total;
    r.srb.SrbFlags = SRB_FLAGS_DATA_IN | SRB_FLAGS_DATA_OUT;
}

bool SrbHost::withinLimits(const Request &r) const
{
    const PORT_CONFIGURATION_INFORMATION &config = m_harness.portConfig();
    const ULONG length = r.srb.DataTransferLength;
    if (r.srb.Function != SRB_FUNCTION_EXECUTE_SCSI || length == 0)
        return true;
    if (length > config.MaximumTransferLength || length > r.capacity)
        return false;
    const auto start = reinterpret_cast<uintptr_t>(r.data);
    const size_t pages = (start + length - 1) / kPage - start / kPage + 1;
    return pages <= config.NumberOfPhysicalBreaks;
}

bool SrbHost::submit(Request &r)
{
    if (r.outstanding || !withinLimits(r)) {
        return false;
    }
    r.srb.SrbStatus = SRB_STATUS_PENDING;
    r.srb.ScsiStatus = 0;
    {
        Guard lock(*this);
        r.completions = 0;
        r.outstanding = true;
        r.submittedUs = m_harness.nowUs();
        r.previous = m_tail;
        r.next = nullptr;
        if (m_tail)
            m_tail->next = &r;
        else
            m_head = &r;
        m_tail = &r;
        ++m_outstanding;
    }
    return m_harness.submitSrb(&r.srb);
}

SrbHost::Request *SrbHost::fromSrb(SCSI_REQUEST_BLOCK *srb)
{
    if (!srb || (!m_harness.benchMode() && !m_known.count(srb)))
        return nullptr;
    auto *r = reinterpret_cast<Request *>(srb);
    return r->magic == kMagic ? r : nullptr;
}

void SrbHost::unlink(Request &r)
{
    if (r.previous)
        r.previous->next = r.next;
    else
        m_head = r.next;
    if (r.next)
        r.next->previous = r.previous;
    else
        m_tail = r.previous;
    r.previous = r.next = nullptr;
    r.outstanding = false;
    --m_outstanding;
}

bool SrbHost::finish(Request &r)
{
    Guard lock(*this);
    ++r.completions;
    if (!r.outstanding) {
        m_faults.push_back(r.completions > 1 ? "second completion"
                                             : "completion of an SRB not outstanding");
        return false;
    }
    unlink(r);
    ++m_completed;
    return true;
}

void SrbHost::requestCompleted(SCSI_REQUEST_BLOCK *srb)
{
    Request *r = fromSrb(srb);
    if (!r) {
        Guard lock(*this);
        m_faults.push_back("completion of an unknown SRB");
        return;
    }
    if (finish(*r) && r->done)
        r->done(*r);
}

void SrbHost::completeAll(UCHAR path, UCHAR target, UCHAR lun, UCHAR status)
{
    std::vector<Request *> matched;
    {
        Guard lock(*this);
        for (Request *r = m_head; r; r = r->next) {
            const SCSI_REQUEST_BLOCK &s = r->srb;
            if ((path == SP_UNTAGGED || s.PathId == path) &&
                (target == SP_UNTAGGED || s.TargetId == target) &&
                (lun == SP_UNTAGGED || s.Lun == lun))
                matched.push_back(r);
        }
    }
    for (Request *r : matched) {
        r->srb.SrbStatus = status;
        if (finish(*r) && r->done)
            r->done(*r);
    }
}

STOR_SCATTER_GATHER_LIST *SrbHost::scatterGatherStorage(SCSI_REQUEST_BLOCK *srb, size_t elements)
{
    Request *r = fromSrb(srb);
    if (!r || r->sgStorage.size() < sizeof(STOR_SCATTER_GATHER_LIST) +
                                            elements * sizeof(STOR_SCATTER_GATHER_ELEMENT))
        return nullptr;
    return reinterpret_cast<STOR_SCATTER_GATHER_LIST *>(r->sgStorage.data());
}

void SrbHost::submitLater(Request &r, uint64_t delayUs)
{
    m_later.push_back({m_harness.nowUs() + delayUs, &r});
}

uint64_t SrbHost::nextDeadlineUs() const
{
    uint64_t next = PciDevice::kNoEvent;
    for (const Later &l : m_later)
        next = std::min(next, l.dueUs);
    if (m_timeouts && m_head)
        next = std::min(next,
                        m_head->submittedUs +
                                uint64_t(std::max<ULONG>(m_head->srb.TimeOutValue, 1)) * 1000000);
    return next;
}

void SrbHost::deadline(uint64_t nowUs)
{
    bool submitted = false;
    m_laterRunning.clear();
    for (const Later &l : m_later) {
        if (l.dueUs <= nowUs)
            m_laterRunning.push_back(l);
    }
    m_later.erase(std::remove_if(m_later.begin(), m_later.end(),
                                 [nowUs](const Later &l) { return l.dueUs <= nowUs; }),
                  m_later.end());
    for (const Later &l : m_laterRunning) {
        submit(*l.request);
        submitted = true;
    }
    m_laterRunning.clear();
    if (submitted || !m_timeouts || !m_head ||
        m_head->submittedUs + uint64_t(std::max<ULONG>(m_head->srb.TimeOutValue, 1)) * 1000000 >
                nowUs)
        return;
    ++m_resetCalls;
    for (Request *r = m_head; r; r = r->next)
        r->submittedUs = nowUs;
    m_harness.resetBus(0);
}

} // namespace Nolva::StorPort
