/*
 * Gathers a log line in a string stream and delivers it to the sink from the destructor, at most
 * once, even when the record is moved.
 */
#include "LogRecord.h"

#include <utility>

LogRecord::LogRecord(LogSink sink)
    : m_sink(std::move(sink))
{}

LogRecord::LogRecord(LogRecord &&other) noexcept
    : m_stream(std::move(other.m_stream))
    , m_sink(std::move(other.m_sink))
{
    // A moved-from std::function has an unspecified value; clearing it makes the destructor of the
    // emptied record return early.
    other.m_sink = nullptr;
}

LogRecord::~LogRecord()
{
    if (!m_sink)
        return;
    const std::string text = m_stream.str();
    if (!text.empty())
        m_sink(text);
}

LogRecord &LogRecord::operator<<(const QString &text)
{
    m_stream << text.toUtf8().constData();
    return *this;
}
