/*
 * Gathers a wide log line and delivers it to the sink from the destructor. Narrow pieces are
 * widened from UTF-8 on the way in, so the stream holds wide text only. An empty line or a cleared
 * sink calls nothing.
 */
#include "WideLogRecord.h"
#include "WideText.h"

#include <utility>

WideLogRecord::WideLogRecord(WideLogSink sink)
    : m_sink(std::move(sink))
{}

WideLogRecord::WideLogRecord(WideLogRecord &&other) noexcept
    : m_stream(std::move(other.m_stream))
    , m_sink(std::move(other.m_sink))
{
    // Clearing the source's sink keeps the moved-from record from calling it in its own
    // destructor.
    other.m_sink = nullptr;
}

WideLogRecord::~WideLogRecord()
{
    if (!m_sink)
        return;
    const std::wstring text = m_stream.str();
    if (!text.empty())
        m_sink(text);
}

WideLogRecord &WideLogRecord::operator<<(std::wstring text)
{
    m_stream << text;
    return *this;
}

WideLogRecord &WideLogRecord::operator<<(const char *text)
{
    // A null pointer adds nothing, and the rest of the line is kept.
    if (text)
        m_stream << Nolva::utf8ToWide(text);
    return *this;
}

WideLogRecord &WideLogRecord::operator<<(const std::string &text)
{
    m_stream << Nolva::utf8ToWide(text);
    return *this;
}
