#pragma once

#include "HIDFeatureReportProvider.h"
#include "HIDInputReportProvider.h"
#include "IEntryPoint.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Nolva {

// One HID interface opened three times: for identity queries, for feature reports and for
// input reports. The family adapters derive from it and keep its virtual operations first.
class HIDEntryPoint
    : public IEntryPoint
    , public HIDFeatureReportProvider
    , public HIDInputReportProvider
{
public:
    struct Data;

    static constexpr std::chrono::milliseconds kIdentityTimeout{1000};

    // Opens the identity handle and reads ids and strings in one task through the device's
    // lane, waiting at most kIdentityTimeout on clock (also for the lane, which another entry
    // point on the path may be using: woken as its transfer ends). A device that cannot be opened
    // gives empty strings, ids 0 and isAvailable() false; one whose identity is not read in time
    // gives empty strings and ids 0. clock also times lockIPCMutex and must outlive the entry
    // point.
    HIDEntryPoint(const std::wstring &devicePath, int accessMode, int shareFlag,
                  const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    ~HIDEntryPoint() override;

    bool isAvailable() const override;
    virtual std::wstring productString();
    virtual std::wstring productString() const;
    virtual std::wstring serialNumber() const;
    virtual std::wstring indexedString(uint8_t index) const;

    // Opens the feature side and, when asked, the input side with its reader; true when
    // every requested part opened.
    bool open(bool enableInputReports);
    // Closes the identity and feature handles, stops the reader and closes the input handle.
    void close();

    std::wstring devicePath() const;
    std::wstring manufacturerString() const;
    uint16_t vendorId() const;
    uint16_t productId() const;

private:
    std::unique_ptr<Data> m_data;
};

} // namespace Nolva
