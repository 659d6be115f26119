#pragma once

#include <QString>

#include <functional>
#include <sstream>
#include <string>

using LogSink = std::function<void(const std::string &)>;

// One narrow log line, built within one statement: pieces streamed into it are appended without
// separators, and when the record ends its whole text goes to the sink it was made with. A record
// into which nothing was streamed calls nothing. Records are stack objects of one thread.
class LogRecord
{
public:
    explicit LogRecord(LogSink sink);
    LogRecord(LogRecord &&other) noexcept;
    LogRecord(const LogRecord &) = delete;
    LogRecord &operator=(const LogRecord &) = delete;
    LogRecord &operator=(LogRecord &&) = delete;
    ~LogRecord();

    template <typename T>
    LogRecord &operator<<(const T &value)
    {
        m_stream << value;
        return *this;
    }
    // Qt text is appended as UTF-8.
    LogRecord &operator<<(const QString &text);

private:
    std::ostringstream m_stream;
    LogSink m_sink;
};
