/*
 * Collects what the program logs while the object lives, so that a test can read it back. The
 * constructor installs sinks that append to one list and routes Qt's messages through the
 * program's handler. A mutex guards the list, since logging and reading may happen on different
 * threads.
 */
#include "LogCapture.h"

#include "LogSinks.h"
#include "MessageHandler.h"
#include "WideText.h"

LogCapture::LogCapture()
{
    const auto narrow = [this](Level level) {
        return [this, level](const std::string &text) { add(level, text, false); };
    };
    const auto wide = [this](Level level) {
        return [this, level](const std::wstring &text) {
            add(level, Nolva::wideToUtf8(text), true);
        };
    };
    // The order is positional: five narrow sinks from trace to error, then three wide ones, with
    // no wide trace or warning.
    replaceLogSinksForTesting({narrow(Trace), narrow(Debug), narrow(Info), narrow(Warning),
                               narrow(Error), wide(Debug), wide(Info), wide(Error)});
    m_previousHandler = qInstallMessageHandler(qtMessageHandler);
}

LogCapture::~LogCapture()
{
    // The sinks capture this object, so they must be replaced before it is gone.
    qInstallMessageHandler(m_previousHandler);
    replaceLogSinksForTesting(inertLogSinks());
}

bool LogCapture::Record::operator==(const Record &other) const
{
    return level == other.level && text == other.text && wide == other.wide;
}

std::vector<LogCapture::Record> LogCapture::records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

std::vector<std::string> LogCapture::texts(Level level) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> result;
    for (const Record &record : m_records) {
        if (record.level == level)
            result.push_back(record.text);
    }
    return result;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

void LogCapture::add(Level level, std::string text, bool wide)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back({level, std::move(text), wide});
}

std::ostream &operator<<(std::ostream &out, const LogCapture::Record &record)
{
    // Indexed by the level's number, so the order must match the enumerators.
    static const char *const names[] = {"trace", "debug", "info", "warning", "error"};
    return out << names[record.level] << (record.wide ? " (wide)" : "") << ": \"" << record.text
               << '"';
}
