/*
 * Follows log records and Qt messages to the sinks they end in. Most tests put a LogCapture at the
 * end of that path and compare whole records: level, text and the wide flag. The fatal message
 * needs a child process and a sink of its own, and LogUI needs a running event loop.
 */
#include "Log.h"
#include "LogCapture.h"
#include "LogSinks.h"
#include "LogUI.h"
#include "MessageHandler.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <iostream>
#include <thread>
#include <vector>

namespace {

using Records = std::vector<LogCapture::Record>;

TEST(LoggingTest, RecordHandsItsWholeTextToItsLevelOnceAndAnEmptyRecordIsSilent)
{
    LogCapture log;
    logTrace();
    logInfo() << "";
    logError() << std::string();
    EXPECT_TRUE(log.records().empty());

    logTrace() << "t";
    logDebug() << "read " << 3 << " disks, " << -1 << ' ' << 2.5;
    logWarning() << QStringLiteral("caf\u00e9");
    wlogInfo() << L"path " << std::wstring(L"\u00e9\U0001F600") << L' ' << 7;
    // The lone byte 0xff is not valid UTF-8 and comes out as U+FFFD, the bytes ef bf bd, while the
    // valid "é" before it survives the way to wide text and back.
    wlogError() << "caf\xc3\xa9 " << std::string("bad \xff");
    // An empty wide record is silent as well, so five records are expected from these six
    // statements.
    wlogDebug();
    EXPECT_EQ(log.records(), (Records{{LogCapture::Trace, "t"},
                                      {LogCapture::Debug, "read 3 disks, -1 2.5"},
                                      {LogCapture::Warning, "caf\xc3\xa9"},
                                      {LogCapture::Info, "path \xc3\xa9\xf0\x9f\x98\x80 7", true},
                                      {LogCapture::Error, "caf\xc3\xa9 bad \xef\xbf\xbd", true}}));
}

TEST(LoggingTest, QtMessagesReachTheirLevels)
{
    struct Row
    {
        QtMsgType type;
        LogCapture::Level level;
    };
    const Row table[] = {{QtDebugMsg, LogCapture::Debug},
                         {QtInfoMsg, LogCapture::Info},
                         {QtWarningMsg, LogCapture::Warning},
                         {QtCriticalMsg, LogCapture::Error}};
    for (const Row &row : table) {
        LogCapture log;
        // Goes through whichever handler is installed, which here is the one the capture has just
        // set.
        qt_message_output(row.type, QMessageLogContext(), QStringLiteral("m\u00fc"));
        EXPECT_EQ(log.records(), (Records{{row.level, "m\xc3\xbc"}})) << row.type;
    }

    LogCapture log;
    // No QtMsgType has the value 9; the handler is called directly and must drop such a message.
    qtMessageHandler(static_cast<QtMsgType>(9), QMessageLogContext(), QStringLiteral("x"));
    EXPECT_TRUE(log.records().empty());
}

TEST(LoggingDeathTest, FatalMessageLogsTwoErrorsAndAborts)
{
    // The statement runs in a child process, so its sinks and handler do not reach other tests.
    // The parent sees only the child's stderr, which is why the sink writes there instead of into
    // a capture.
    EXPECT_DEATH(
            {
                LogSinks sinks = inertLogSinks();
                sinks.error = [](const std::string &text) {
                    std::cerr << "error:" << text << '\n';
                };
                replaceLogSinksForTesting(sinks);
                qInstallMessageHandler(qtMessageHandler);
                qFatal("disk gone");
            },
            "error:disk gone\nerror:Fatal error occured!");
}

TEST(LoggingTest, LogUIWritesOnALaterLoopTurnWithItsPrefix)
{
    // QCoreApplication keeps referring to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "app_guicore_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    LogCapture log;
    LogUI ui;

    emit ui.warn(QStringLiteral("x"));
    EXPECT_TRUE(log.records().empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.records(), (Records{{LogCapture::Warning, "[UI] x"}}));

    log.clear();
    emit ui.trace(QStringLiteral("t"));
    emit ui.debug(QStringLiteral("d"));
    emit ui.info(QStringLiteral("i"));
    emit ui.error(QStringLiteral("e"));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.records(), (Records{{LogCapture::Trace, "[UI] t"},
                                      {LogCapture::Debug, "[UI] d"},
                                      {LogCapture::Info, "[UI] i"},
                                      {LogCapture::Error, "[UI] e"}}));
}

TEST(LoggingTest, AnyThreadLogsWithoutALock)
{
    LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                logDebug() << "thread " << t;
                wlogError() << L"wide " << t;
            }
        });
    }
    // Joined before the capture is read: 4 threads with 100 rounds each make 400 records per
    // level.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(log.texts(LogCapture::Debug).size(), 400u);
    EXPECT_EQ(log.texts(LogCapture::Error).size(), 400u);
}

// A record begun while a capture lived (a pool task still running when a test ends) may end
// after it: it ends harmlessly, and the next capture does not see it.
TEST(LoggingTest, ARecordThatOutlivesItsCaptureEndsHarmlessly)
{
    auto late = std::make_unique<LogCapture>();
    // Held by pointer so that the capture can be ended before the record, the reverse of what
    // scope order would do.
    auto record = std::make_unique<LogRecord>(makeErrorLogRecord());
    *record << "late";
    late.reset();
    LogCapture next;
    // The record ends while the next capture is active; had it looked up its sink only now, "late"
    // would show there.
    record.reset();
    EXPECT_TRUE(next.records().empty());
}

} // namespace
