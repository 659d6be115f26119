/*
 * Checks how command-line arguments and the environment turn into start-up settings. One test runs
 * a table of argument lists through three query functions; the other changes AppData step by step
 * and reads the log path after each step. The functions are called directly, with no application
 * object.
 */
#include "ProgramEntry.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ProgramOptionsTest, QueriesFollowTheirTable)
{
    struct Row
    {
        QStringList arguments;
        bool minimized;
        bool debugInfo;
    };
    const QString program = QStringLiteral("/opt/nolva/nolva-raid-manager");
    // Only the exact text "true" turns an option on: "TRUE" and "yes" count as false. Debug info
    // is on by default after a good parse and off after a failed one, unless the option itself was
    // read: "--unknown" alone expects false, "--unknown --show-debug-info true" expects true.
    const Row table[] = {
            {{program}, false, true},
            {{program, "--minimized", "true"}, true, true},
            {{program, "--minimized=true"}, true, true},
            {{program, "--minimized", "false"}, false, true},
            {{program, "--minimized", "TRUE"}, false, true},
            {{program, "--show-debug-info", "false"}, false, false},
            {{program, "--show-debug-info=true", "--minimized=true"}, true, true},
            {{program, "--show-debug-info", "yes"}, false, false},
            // Compacted short options: an unknown "-m", "-i", ... fails the parse.
            {{program, "-minimized", "true"}, false, false},
            {{program, "--unknown"}, false, false},
            {{program, "--unknown", "--show-debug-info", "true"}, false, true},
            {{program, "--unknown", "--minimized", "true"}, false, false},
            // Qt's own options are not known to the parser.
            {{program, "-platform", "offscreen"}, false, false},
            // Named without a value: the parse fails, the option counts as given, with its default.
            {{program, "--show-debug-info"}, false, true},
    };
    for (const Row &row : table) {
        const std::string line = row.arguments.join(' ').toStdString();
        EXPECT_EQ(isMinimizedRequested(row.arguments), row.minimized) << line;
        EXPECT_EQ(isDebugInfoRequested(row.arguments), row.debugInfo) << line;
        // Debug info on gives level 1, off gives level 2.
        EXPECT_EQ(logLevelFor(row.arguments), row.debugInfo ? 1 : 2) << line;
    }
}

TEST(ProgramOptionsTest, LogFileLiesUnderAppDataElseUnderTheUserDataFolder)
{
    ::setenv("AppData", "/roaming/a b", 1);
    EXPECT_EQ(logFilePath(), QStringLiteral("/roaming/a b/Pellore/Log/WQT.log"));

    ::setenv("AppData", "", 1);
    // The fallback needs XDG_DATA_HOME in the test's environment; when it is unset, data is empty
    // and the test stops at the assertion.
    const QString data = QString::fromLocal8Bit(std::getenv("XDG_DATA_HOME"));
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(logFilePath(), data + QStringLiteral("/Pellore/Log/WQT.log"));

    ::unsetenv("AppData");
    EXPECT_EQ(logFilePath(), data + QStringLiteral("/Pellore/Log/WQT.log"));
}

} // namespace
