/*
 * Carries out the steps the driver tests share: attaching a simulated controller, starting the
 * driver, building requests and reading back what happened. Requests take one of two paths.
 * transfer() and noData() build the driver's own request records, which submit() puts straight on
 * the pending list, while transferSrb() goes through an SRB host that is created on first use. A
 * controller must be attached before the driver is started, and request records read the device
 * extension, so they come after that. TearDown() then checks for faults that a test body may not
 * have looked at.
 */
#include "DriverFixture.h"

#include <algorithm>
#include <cstring>

namespace PtstorTest {

const char16_t kParametersKey[] =
        u"\\Registry\\Machine\\System\\CurrentControlSet\\Services\\ptstor\\Parameters";

namespace {
// File-wide because the completion callback is a plain function that gets no fixture. Nothing here
// empties it, so waits such as completed().size() == 1 count on one scenario per process.
std::vector<Ptstor::RequestContext *> g_completed;

void recordCompletion(Ptstor::HbaExtension *, Ptstor::RequestContext *request)
{
    g_completed.push_back(request);
}

// Copies in the host's byte order and works at any alignment of p.
void put32(uint8_t *p, uint32_t v)
{
    std::memcpy(p, &v, 4);
}
} // namespace

void DriverFixture::attach(const ControllerScenario &scenario, uint64_t uncachedPhysical)
{
    controller = std::make_unique<PcieController>(scenario, harness.addressMap());
    const auto config = controller->configSpace();
    harness.attachDevice(controller.get(), &config, controller->bars());
    // Has to be set before the driver asks for its uncached extension, which happens during
    // start().
    harness.setUncachedPhysicalBase(uncachedPhysical);
}

bool DriverFixture::start(bool dump)
{
    return harness.start(&DriverEntry, dump);
}

bool DriverFixture::runUntilReady(uint64_t boundMs)
{
    return harness.runUntil([this] { return hba()->state == Ptstor::kAdapterReady; }, boundMs);
}

bool DriverFixture::startReady(const ControllerScenario &scenario, bool dump)
{
    attach(scenario);
    // A failed start returns at once, without spending the wait.
    return start(dump) && runUntilReady();
}

std::vector<uint32_t> DriverFixture::writesTo(uint32_t offset) const
{
    std::vector<uint32_t> values;
    for (const RegisterAccess &a : harness.registerLog()) {
        // The BAR is compared too, because an offset by itself does not identify a register.
        // Values come back in the order they were written.
        if (a.kind == RegisterAccess::Write && a.bar == controller->registerBar() &&
            a.offset == offset)
            values.push_back(a.value);
    }
    return values;
}

bool DriverFixture::everyWriteFenced() const
{
    const auto &log = harness.registerLog();
    for (size_t i = 0; i < log.size(); ++i) {
        // A write that is the last log entry counts as unfenced. An empty log gives true, so
        // callers that need writes must check for them separately.
        if (log[i].kind == RegisterAccess::Write &&
            (i + 1 >= log.size() || log[i + 1].kind != RegisterAccess::Fence))
            return false;
    }
    return true;
}

DriverFixture::Request &DriverFixture::transfer(bool write, uint32_t lba, uint16_t blocks,
                                                unsigned segments)
{
    auto request = std::make_unique<Request>();
    Request &r = *request;
    // The record must be DMA memory, because its physical address becomes framePhysical, from
    // which the controller fetches the frame.
    Harness::DmaBuffer record = harness.allocateDma(sizeof(Ptstor::RequestContext));
    r.record = reinterpret_cast<Ptstor::RequestContext *>(record.data);
    r.data = harness.allocateDma(size_t(blocks) * 512);
    Ptstor::RequestContext *c = r.record;
    c->hba = hba();
    c->srb = &r.srb;
    c->completion = &recordCompletion;
    c->framePhysical = record.physical;
    c->tag = Ptstor::TagPool::kNone;
    c->dataBuffer = r.data.data;
    r.srb.DataTransferLength = uint32_t(r.data.size);
    r.srb.SenseInfoBuffer = r.sense;
    r.srb.SenseInfoBufferLength = sizeof(r.sense);
    // PageOne expects 0 here after completion, so the starting value is set explicitly.
    r.srb.ScsiStatus = Ptstor::kStatusBuilt;

    Ptstor::RequestFrame &f = c->frame;
    f.fromSrb = 1;
    f.cdbLength = 16;
    f.commandFlags = write ? Ptstor::kFrameDataOut : Ptstor::kFrameDataIn;
    f.dataLength = uint32_t(r.data.size);
    f.cdb[0] = write ? 0x2A : 0x28;
    // CDB fields are big-endian: lba 0x12345678 is stored as 12 34 56 78 in bytes 2 to 5, and 64
    // blocks as 00 40 in bytes 7 and 8.
    f.cdb[2] = uint8_t(lba >> 24);
    f.cdb[3] = uint8_t(lba >> 16);
    f.cdb[4] = uint8_t(lba >> 8);
    f.cdb[5] = uint8_t(lba);
    f.cdb[7] = uint8_t(blocks >> 8);
    f.cdb[8] = uint8_t(blocks);
    // Read at the time of the call, so a request built before the capability page is applied gets
    // the layout of that moment.
    const bool compact = hba()->capability & Ptstor::kCapabilityCompactSg;
    // Zero segments, as noData() asks for, must not divide. One block in three segments gives
    // pieces of 170, 170 and 172 bytes, the last taking the rest.
    const uint32_t piece = segments ? uint32_t(r.data.size / segments) : 0;
    for (unsigned i = 0; i < segments; ++i) {
        const uint64_t address = r.data.physical + uint64_t(i) * piece;
        const bool last = i + 1 == segments;
        const uint32_t length = last ? uint32_t(r.data.size) - i * piece : piece;
        uint8_t *e = f.sgList + i * (compact ? 12 : 16);
        put32(e, uint32_t(address));
        put32(e + 4, uint32_t(address >> 32));
        // A compact entry is 12 bytes and shares one word between the length and the last-entry
        // flag. The other form is 16 bytes, with the flag at offset 8 and the length at 12.
        if (compact) {
            put32(e + 8, length | (last ? Ptstor::kSgLastEntry : 0));
        } else {
            put32(e + 8, last ? Ptstor::kSgLastEntry : 0);
            put32(e + 12, length);
        }
    }
    // The count is a single byte, so segments must not exceed 255.
    f.sgCount = uint8_t(segments);
    // The fixture owns the request from here on. The vector moves only pointers as it grows, so
    // the returned reference stays valid.
    requests.push_back(std::move(request));
    return r;
}

DriverFixture::Request &DriverFixture::noData(uint8_t opcode)
{
    // Zero blocks and zero segments leave the scatter list empty; the read opcode and direction
    // set by transfer() are then overwritten.
    Request &r = transfer(false, 0, 0, 0);
    r.record->frame.commandFlags = Ptstor::kFrameNoData;
    r.record->frame.cdb[0] = opcode;
    r.record->frame.dataLength = 0;
    r.srb.DataTransferLength = 0;
    return r;
}

void DriverFixture::submit(const std::vector<Request *> &list)
{
    harness.withLock(StartIoLock, [&] {
        // All records are queued before the single send, so the driver sees the list as a whole
        // and in the caller's order.
        for (Request *r : list)
            hba()->pending.pushBack(r->record);
        Ptstor::SendPending(hba(), 0);
    });
}

const std::vector<Ptstor::RequestContext *> &DriverFixture::completed()
{
    return g_completed;
}

SrbHost &DriverFixture::srbs()
{
    if (!host)
        host = std::make_unique<SrbHost>(harness);
    return *host;
}

HostRequest &DriverFixture::transferSrb(SrbHost::Op op, unsigned cdbSize, uint64_t lba,
                                        uint32_t blocks, uint8_t target, uint8_t lun, size_t offset)
{
    // At least 512 bytes are allocated, so a request of zero blocks still has a buffer. The SRB is
    // only prepared; the caller submits it.
    HostRequest &r = srbs().create(std::max<size_t>(size_t(blocks) * 512, 512), offset);
    srbs().setTransfer(r, op, cdbSize, target, lun, lba, blocks);
    return r;
}

bool DriverFixture::runUntilSrbsDone(uint64_t boundMs)
{
    return harness.runUntil([this] { return srbs().outstanding() == 0; }, boundMs);
}

void DriverFixture::TearDown()
{
    // Only tests that used the SRB host have one to check.
    if (host) {
        EXPECT_EQ(host->faults(), 0u) << (host->faultLog().empty() ? "" : host->faultLog()[0]);
        EXPECT_EQ(host->outstanding(), 0u) << "SRBs that never completed";
    }
    EXPECT_EQ(harness.addressMap().dmaFaults(), 0u);
    EXPECT_FALSE(harness.guardTripped()) << harness.guardReason();
    if (controller) {
        EXPECT_EQ(controller->frameErrors(), 0u);
    }
}

} // namespace PtstorTest
