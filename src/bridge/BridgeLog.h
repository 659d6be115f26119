#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

// The bridge library's diagnostic log: one object per process, shared by every holder.
//
// It is off unless "bridge.ini" in the private folder turns on a category (lines such as
// "interface_log=1"); then lines are appended to "bridge.log" there, and dump() writes raw
// records into numbered files "<n>_bin.bridge" beside it. Without a switch file no file is
// created at all.
//
// A line is built by one thread, from entry() through fragment() and dump() to endLine(),
// in that thread's own slot of the logger; endLine() writes it whole and flushes. The
// line-open state is per thread, so the caller thread of the exports and the firmware
// upload thread never interleave inside a line. The logger keeps no thread-local storage,
// so a thread that called in never pins the library in memory. It never reports a failure.
class BridgeLog
{
public:
    enum Category {
        ApiData = 0,      // "api_data": calls into the controller API and their records
        InterfaceLog = 1, // "interface_log": the dispatcher's view of each export call
        Util = 2,         // "util": computations such as percentages and distributions
        Version = 3,      // "version": versions logged at start-up
    };
    static constexpr int CategoryCount = 4;

    // Keeps the logger alive for as long as it exists; the first holder creates the logger
    // (reading the switches and opening the log file), the last one closes and destroys it.
    class Holder
    {
    public:
        Holder();
        ~Holder();
        Holder(const Holder &);
        Holder &operator=(const Holder &) = default;

        BridgeLog &operator*() const { return *m_log; }
        BridgeLog *operator->() const { return m_log; }

    private:
        BridgeLog *m_log;
    };

    // Returns the logger, creating it on the first call, and counts one more holder; each
    // call is matched by one release(). Holder does both.
    static BridgeLog &acquire();
    static void release();

    BridgeLog(const BridgeLog &) = delete;
    BridgeLog &operator=(const BridgeLog &) = delete;

    bool enabled(Category category) const;

    // Starts a line on the calling thread when the category is on and the log file is usable;
    // a line this thread left open is ended first.
    void entry(Category category, const char *name);
    // Appends "(" text ")" to this thread's open line; the text is cut at 1023 characters.
    void fragment(const char *format, ...) __attribute__((format(printf, 2, 3)));
    // Ends this thread's open line: writes it whole and flushes.
    void endLine();
    // While this thread has a line open: writes len bytes from addr into the next numbered
    // dump file and names it in the line. The number advances even when the file fails.
    void dump(const void *addr, std::size_t len);

    // Closes the log file; later lines are dropped.
    void close();

    // The key that names the category in "bridge.ini" ("api_data", "interface_log", ...).
    static const char *categoryKey(Category category);

private:
    BridgeLog();
    ~BridgeLog();

    void readSwitches();
    void enableCategory(const std::string &name, int value);
    // Appends to the calling thread's open line; false when it has none.
    bool appendToLine(const std::string &text);

    static constexpr std::size_t MaxFragment = 1023;

    uint8_t m_switches[CategoryCount] = {};
    std::atomic<int32_t> m_dumpCounter{1};
    bool m_loggingOn = false; // set by the constructor only
    std::string m_folder;

    std::mutex m_mutex; // guards everything below
    std::unordered_map<std::thread::id, std::string> m_openLines;
    int m_fd = -1;
    bool m_good = false;
};
