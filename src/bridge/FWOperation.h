#pragma once

#include "BridgeLog.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

// The firmware upload: the state shared by the thread that calls the exports and the upload
// thread, and that thread. The shared state is the progress percentage (0 idle or failed,
// 1-99 running, 100 finished and not yet reported) and the result of the last upload, two
// atomic 16-bit values. The upload thread stores the result before the percentage (release);
// readers load the percentage (acquire) before the result, so a failure never reads as 0/0.
//
// The object owns the upload thread: a new upload joins the previous thread before it
// changes anything, and the destructor waits for a running upload to end (a cut flash is
// worse than a slow unload).
class FWOperation
{
public:
    // The process-wide object: created by a call when none exists, destroyed when its last
    // holder lets it go (the dispatcher lets it go at unload). Thread-safe.
    static std::shared_ptr<FWOperation> instance();

    ~FWOperation();

    FWOperation(const FWOperation &) = delete;
    FWOperation &operator=(const FWOperation &) = delete;

    // Logs the value under "util" and returns it. The library counts as busy while it is not 0.
    uint16_t getPercentage();
    void setPercentage(uint16_t percentage);

    uint16_t lastRet() const;
    void setLastRet(uint16_t lastRet);

    // Starts an upload of the image at `path` to `adapterId` on the upload thread when none
    // runs (the percentage is 0 or 100); returns whether it started. Called on the export
    // caller's thread.
    bool startUpload(uint8_t adapterId, const std::string &path);

    // The progress as the "UpdateProcess" answer reports it: one read of the percentage
    // (through getPercentage) and the result. A reported 100 is set back to 0, which ends the
    // upload for the library; a 100 that arrives after the read stays for the next one.
    struct Progress
    {
        uint16_t percentage = 0;
        uint16_t lastRet = 0;
    };
    Progress takeProgress();

private:
    FWOperation() = default;

    // The thread body: checks the image and sends it page by page, once or twice.
    void upload_thread();
    // Sends the image as `kind` from the file's current position; false when a page failed
    // or the file ended early (the failure is then stored).
    bool sendPass(int fd, uint8_t kind, bool twoPass, uint8_t *page);
    void fail(uint16_t lastRet);
    void setProgress(uint16_t percentage);

    std::atomic<uint16_t> m_percentage{0};
    std::atomic<uint16_t> m_lastRet{0};
    // Written by startUpload before the thread starts; read by the thread only.
    uint8_t m_adapterId = 0;
    std::string m_filePath;
    std::thread m_thread;
    BridgeLog::Holder m_log;
};
