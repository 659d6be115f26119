#pragma once

#include <QByteArray>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace RecordTest {

// Counts every signal of an object while it lives.
class SignalLog
{
public:
    explicit SignalLog(QObject *object);
    // Name of every signal emitted at least once, with the count, e.g. "firmwareChanged x1".
    QStringList emitted() const;
    int count(const char *signalName) const;
    void clear();

private:
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace RecordTest
