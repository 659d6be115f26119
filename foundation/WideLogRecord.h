#pragma once

#include <functional>
#include <sstream>
#include <string>

using WideLogSink = std::function<void(const std::wstring &)>;

// The wide-text form of LogRecord, for device-layer texts that are wide (HID strings, device
// paths). wchar_t holds whole code points here; nothing is cut to 16 bits.
class WideLogRecord
{
public:
    explicit WideLogRecord(WideLogSink sink);
    WideLogRecord(WideLogRecord &&other) noexcept;
    WideLogRecord(const WideLogRecord &) = delete;
    WideLogRecord &operator=(const WideLogRecord &) = delete;
    WideLogRecord &operator=(WideLogRecord &&) = delete;
    ~WideLogRecord();

    template <typename T>
    WideLogRecord &operator<<(const T &value)
    {
        m_stream << value;
        return *this;
    }
    WideLogRecord &operator<<(std::wstring text);
    // Narrow text is taken as UTF-8.
    WideLogRecord &operator<<(const char *text);
    WideLogRecord &operator<<(const std::string &text);

private:
    std::wostringstream m_stream;
    WideLogSink m_sink;
};
