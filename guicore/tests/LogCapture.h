#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

// Captures every log record of the process while it lives, with the program's Qt message
// handler installed, so a test can assert the log texts of the code it drives:
//
//     LogCapture log;
//     qCritical("disk gone");
//     EXPECT_EQ(log.texts(LogCapture::Error), std::vector<std::string>{"disk gone"});
//
// Create it before the code under test logs or starts threads, and destroy it after those
// threads are joined (the sinks are read without a lock); records from any thread are kept. A
// record begun before the capture ended (a task of a shared pool still running) lands in the
// capture's records, which the record keeps alive, and is not seen.
// Wide records are kept as UTF-8 with wide set. On destruction the sinks are inert again and the
// previous message handler is back.
class LogCapture
{
public:
    enum Level { Trace, Debug, Info, Warning, Error };

    struct Record
    {
        Level level;
        std::string text;
        bool wide = false;

        bool operator==(const Record &other) const;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    std::vector<Record> records() const;
    // The texts of the records of one level, in order.
    std::vector<std::string> texts(Level level) const;
    void clear();

private:
    struct Store
    {
        std::mutex mutex;
        std::vector<Record> records;

        void add(Level level, std::string text, bool wide);
    };

    std::shared_ptr<Store> m_store = std::make_shared<Store>();
    QtMessageHandler m_previousHandler = nullptr;
};

std::ostream &operator<<(std::ostream &out, const LogCapture::Record &record);
