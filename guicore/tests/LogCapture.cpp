/*
 * Redirects the process's log sinks and Qt's message handler into a store that tests read back.
 * The constructor installs sinks that append to the store; the destructor undoes this. Writers and
 * readers take the store's mutex, since records may come from several threads.
 */
#include "LogCapture.h"

#include "LogSinks.h"
#include "MessageHandler.h"
#include "WideText.h"

LogCapture::LogCapture()
{
    // Each sink holds the store's shared pointer and not this, so a record that ends after the
    // capture still has a live store to write to.
    const auto narrow = [store = m_store](Level level) {
        return [store, level](const std::string &text) { store->add(level, text, false); };
    };
    const auto wide = [store = m_store](Level level) {
        return [store, level](const std::wstring &text) {
            store->add(level, Nolva::wideToUtf8(text), true);
        };
    };
    // Position alone ties a sink to its level here, so the order must not change.
    replaceLogSinksForTesting({narrow(Trace), narrow(Debug), narrow(Info), narrow(Warning),
                               narrow(Error), wide(Debug), wide(Info), wide(Error)});
    m_previousHandler = qInstallMessageHandler(qtMessageHandler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previousHandler);
    replaceLogSinksForTesting(inertLogSinks());
}

bool LogCapture::Record::operator==(const Record &other) const
{
    return level == other.level && text == other.text && wide == other.wide;
}

std::vector<LogCapture::Record> LogCapture::records() const
{
    std::lock_guard<std::mutex> lock(m_store->mutex);
    return m_store->records;
}

std::vector<std::string> LogCapture::texts(Level level) const
{
    std::lock_guard<std::mutex> lock(m_store->mutex);
    std::vector<std::string> result;
    for (const Record &record : m_store->records) {
        if (record.level == level)
            result.push_back(record.text);
    }
    return result;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(m_store->mutex);
    m_store->records.clear();
}

void LogCapture::Store::add(Level level, std::string text, bool wide)
{
    std::lock_guard<std::mutex> lock(mutex);
    records.push_back({level, std::move(text), wide});
}

std::ostream &operator<<(std::ostream &out, const LogCapture::Record &record)
{
    // Indexed by the value of Level, so the names must keep the enum's order.
    static const char *const names[] = {"trace", "debug", "info", "warning", "error"};
    return out << names[record.level] << (record.wide ? " (wide)" : "") << ": \"" << record.text
               << '"';
}
