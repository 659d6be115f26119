#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Nolva {

// Input reports of one HID interface on a handle of its own: one reader thread collects them
// into a lock-free queue, which any thread may pop from or push back into. Read errors are
// logged and retried, except on a device that is gone (or a handle cancelled for good): the
// reader then logs its one "ReadFile error" line and ends.
class HIDInputReportProvider
{
public:
    // The report bytes (id dropped when it is 0) and the time the read completed.
    using InputReport = std::pair<std::vector<uint8_t>, std::chrono::steady_clock::time_point>;
    struct Data;

    HIDInputReportProvider(const std::wstring &devicePath, int accessMode, int shareFlag);
    // Stops and joins the reader.
    virtual ~HIDInputReportProvider();
    HIDInputReportProvider(const HIDInputReportProvider &) = delete;
    HIDInputReportProvider &operator=(const HIDInputReportProvider &) = delete;

    // True at once with a usable handle; otherwise opens, reads the report lengths and starts
    // the reader. A failed step closes the handle again, so the next open starts over.
    bool open();
    // Starts the one reader (a second call while it runs does nothing; a reader that ended on
    // its own is joined and replaced); false when it could not start.
    bool startObserver();
    // Stops and joins the reader when one was started; always true.
    bool stopObserver();

    bool hasInputReports() const;
    bool popInputReport(InputReport &report);
    // Queues through the calling thread's producer: order holds per producing thread only.
    bool pushInputReport(InputReport report);

    uint16_t inputReportLength() const;
    uint16_t outputReportLength() const;

protected:
    void closeInputHandle();

private:
    std::unique_ptr<Data> m_inputData;
};

} // namespace Nolva
