/*
 * Checks the bridge's log: which categories a switch file turns on, how entries and binary dumps
 * are written, and how holders share a logger. Each test writes bridge.ini into the private
 * folder, creates a holder, which brings the logger to life, and reads the files back once the
 * holder's block has ended. That order matters, because the switches are read when the logger is
 * created and not again while a holder exists. The folder is emptied before and after each test,
 * so leftovers cannot pass for output.
 */
#include "BridgeLog.h"

#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, so a missing
// log and an empty one look alike here.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file's content. The stream is a temporary that closes at the end of the statement,
// so a logger created next sees the full text.
void writeFile(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// lstat looks at the entry itself, so a symbolic link counts as present even if its target is
// missing.
bool exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Each case starts with an empty private folder and no logger; the logger is created by the
// first holder a case makes, so it reads the switch file the case wrote.
class BridgeLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = Nolva::Platform::privateFolder();
        ASSERT_FALSE(folder.empty());
        clearFolder();
    }
    void TearDown() override { clearFolder(); }

    // Names of all entries but the two dot entries, in whatever order the directory gives them.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        if (DIR *dir = opendir(folder.c_str())) {
            while (const dirent *e = readdir(dir)) {
                const std::string name = e->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            closedir(dir);
        }
        return names;
    }

    // The names are collected before anything is deleted, so the directory does not change while
    // it is being read. unlink removes a link and not its target.
    void clearFolder() const
    {
        for (const std::string &name : files())
            unlink((folder + name).c_str());
    }

    std::string log() const { return readFile(folder + "bridge.log"); }

    std::string folder;
};

// The date layout of ctime, with its line break at the end.
const std::string timeText = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} "
                             "[0-9]{4}\n";

// Each row pairs the text of a switch file with the categories it should turn on. A line of 29
// characters still counts and one of 30 does not. An overlong line is skipped up to its end: 29
// letters followed by util=1 turn on nothing, while a line after 5000 letters is read as usual. A
// later util=0 does not undo an earlier util=1.
TEST_F(BridgeLogTest, SwitchFileTurnsOnExactlyTheNamedCategories)
{
    using C = BridgeLog::Category;
    const std::string limit = "util=" + std::string(23, '0') + "1"; // 29 characters
    const std::string over = "util=" + std::string(24, '0') + "1";  // 30 characters
    const std::vector<std::pair<std::string, std::vector<C>>> cases = {
            {"util=1\n", {C::Util}},
            {"util=0\n", {}},
            {"UTIL=1\n", {}},
            {"util 1\n", {}},
            {" util=1\n", {}},
            {"util==1\n", {}},
            {"util=2\n", {}},
            {"util=4294967297\n", {}}, // saturates instead of wrapping to 1
            {"util=1x\n", {C::Util}},
            {"util= +1\n", {C::Util}},
            {"util=1", {C::Util}},
            {"version=1\r\n", {C::Version}},
            {"util=1\ninterface_log=1\n", {C::InterfaceLog, C::Util}},
            {"util=1\nutil=0\n", {C::Util}},
            {"api_data=1\nversion=1\nutil=1\ninterface_log=1\n",
             {C::ApiData, C::InterfaceLog, C::Util, C::Version}},
            {"", {}},
            {limit + "\n", {C::Util}},
            {over + "\n", {}},
            {std::string(5000, 'x') + "\nversion=1\n", {C::Version}},
            {std::string(29, 'x') + "util=1\n", {}},
    };

    for (const auto &[ini, on] : cases) {
        SCOPED_TRACE(ini.size() > 40 ? ini.substr(0, 40) + "..." : ini);
        writeFile(folder + "bridge.ini", ini);
        {
            BridgeLog::Holder log;
            for (int i = 0; i < BridgeLog::CategoryCount; ++i) {
                const auto category = static_cast<C>(i);
                const bool expected = std::find(on.begin(), on.end(), category) != on.end();
                EXPECT_EQ(log->enabled(category), expected) << BridgeLog::categoryKey(category);
            }
        }
        // No entry has been written at this point, so the file must come into being with the
        // logger, and just when some category is on.
        EXPECT_EQ(exists(folder + "bridge.log"), !on.empty());
        clearFolder();
    }
}

TEST_F(BridgeLogTest, WithoutSwitchesNoFileIsCreated)
{
    // The null pointer stands for having no switch file at all, which must behave like a file that
    // turns nothing on.
    for (const char *ini : {static_cast<const char *>(nullptr), "util=0\n"}) {
        if (ini)
            writeFile(folder + "bridge.ini", ini);
        {
            BridgeLog::Holder log;
            for (int i = 0; i < BridgeLog::CategoryCount; ++i) {
                log->entry(static_cast<BridgeLog::Category>(i), "Management::command");
                log->fragment("in %s", "<Rescan/>");
                const char record[4] = {1, 2, 3, 4};
                log->dump(record, sizeof record);
                log->endLine();
            }
        }
        const std::vector<std::string> expected =
                ini ? std::vector<std::string>{"bridge.ini"} : std::vector<std::string>{};
        EXPECT_EQ(files(), expected);
    }
}

TEST_F(BridgeLogTest, LineFormatAndAppending)
{
    writeFile(folder + "bridge.ini", "interface_log=1\n");
    // Text from before the logger's start must survive, which shows that the log is appended to.
    writeFile(folder + "bridge.log", "earlier run\n");
    {
        BridgeLog::Holder log;
        log->entry(BridgeLog::InterfaceLog, "Management::command");
        log->fragment("in %s", "<Rescan/>");
        log->fragment(" ret %d", 0);
        log->endLine();

        // Fragments of an entry whose category is off, or with no entry at all, are dropped.
        log->entry(BridgeLog::ApiData, "ZR_LD_GetInfo");
        log->fragment("ret %d", 1);
        log->endLine();
        log->fragment("stray %d", 2);
        log->endLine();

        log->entry(BridgeLog::InterfaceLog, "Management::select");
        // Of the 2000 letters 1023 are kept, as the pattern below expects: a fragment is cut, not
        // dropped.
        log->fragment("%s", std::string(2000, 'a').c_str());
        log->endLine();
    }
    const std::regex expected("earlier run\n"
                              "\\[interface_log\\] " +
                              timeText +
                              "  Management::command:\\(in <Rescan/>\\)\\( ret 0\\)\n"
                              "\\[interface_log\\] " +
                              timeText + "  Management::select:\\(a{1023}\\)\n");
    EXPECT_TRUE(std::regex_match(log(), expected)) << log();
}

// Dump numbers are spent while a line is open, even when the file is refused. The dumps before the
// entry and after endLine take none, so the three in between are 1, 2 and 3. The refused one
// leaves no file fragment in the log line either.
TEST_F(BridgeLogTest, DumpsAreNumberedFromOneAndOnlyWhileALineIsOpen)
{
    writeFile(folder + "bridge.ini", "api_data=1\n");
    const std::string outside = folder + "outside";
    writeFile(outside, "untouched");
    ASSERT_EQ(symlink(outside.c_str(), (folder + "2_bin.bridge").c_str()), 0);
    {
        BridgeLog::Holder log;
        const unsigned char first[] = {0x00, 0xff, 0x10};
        const unsigned char second[] = {0x42};
        log->dump(first, sizeof first); // no line open: nothing, and the number is not used

        log->entry(BridgeLog::ApiData, "ZR_Adapter_GetConfig Adapter_Config_V2");
        log->dump(first, sizeof first);   // 1
        log->dump(second, sizeof second); // 2 is a link: refused, but the number is spent
        log->dump(second, sizeof second); // 3
        log->endLine();
        log->dump(second, sizeof second); // line ended: nothing
    }
    // The length is given because the first byte is zero; without it the string would end before
    // it began.
    EXPECT_EQ(readFile(folder + "1_bin.bridge"), std::string("\x00\xff\x10", 3));
    EXPECT_EQ(readFile(folder + "3_bin.bridge"), "\x42");
    EXPECT_EQ(readFile(outside), "untouched");
    EXPECT_FALSE(exists(folder + "4_bin.bridge"));
    const std::regex expected("\\[api_data\\] " + timeText +
                              "  ZR_Adapter_GetConfig Adapter_Config_V2:\\(file " + folder +
                              "1_bin.bridge\\)\\(file " + folder + "3_bin.bridge\\)\n");
    EXPECT_TRUE(std::regex_match(log(), expected)) << log();
}

// A refused log file does not switch the category off: enabled stays true, and the text is dropped
// instead of reaching the link's target.
TEST_F(BridgeLogTest, SymbolicLinkInPlaceOfTheLogIsNotFollowed)
{
    writeFile(folder + "bridge.ini", "util=1\n");
    const std::string outside = folder + "outside";
    writeFile(outside, "untouched");
    ASSERT_EQ(symlink(outside.c_str(), (folder + "bridge.log").c_str()), 0);
    {
        BridgeLog::Holder log;
        EXPECT_TRUE(log->enabled(BridgeLog::Util));
        log->entry(BridgeLog::Util, "percentage");
        log->fragment("%d", 50);
        log->endLine();
    }
    EXPECT_EQ(readFile(outside), "untouched");
}

TEST_F(BridgeLogTest, HoldersShareOneLoggerThatReadsSwitchesOnce)
{
    writeFile(folder + "bridge.ini", "util=1\n");
    {
        BridgeLog::Holder first;
        BridgeLog::Holder second = first;
        EXPECT_EQ(&*first, &*second);
        // The new switches must not show while the first logger lives. They take effect with the
        // holder created after the three here are gone.
        writeFile(folder + "bridge.ini", "version=1\n");
        BridgeLog::Holder third;
        EXPECT_EQ(&*third, &*first);
        EXPECT_TRUE(third->enabled(BridgeLog::Util));
        EXPECT_FALSE(third->enabled(BridgeLog::Version));
    }
    BridgeLog::Holder fresh;
    EXPECT_FALSE(fresh->enabled(BridgeLog::Util));
    EXPECT_TRUE(fresh->enabled(BridgeLog::Version));
}

TEST_F(BridgeLogTest, LinesOfConcurrentThreadsStayWhole)
{
    writeFile(folder + "bridge.ini", "util=1\n");
    constexpr int threads = 4;
    constexpr int lines = 200;
    {
        // Keeps the logger alive throughout, so the workers' own holders share it however their
        // lifetimes overlap.
        BridgeLog::Holder log;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([t] {
                BridgeLog::Holder own;
                for (int i = 0; i < lines; ++i) {
                    own->entry(BridgeLog::Util, "worker");
                    own->fragment("thread %d", t);
                    own->fragment("line %d", i);
                    own->fragment("thread %d", t);
                    own->endLine();
                }
            });
        }
        for (std::thread &worker : workers)
            worker.join();
    }
    std::istringstream text(log());
    // getline strips the line break, so the pattern has to go without the one at the end of
    // timeText.
    const std::regex head("\\[util\\] " + timeText.substr(0, timeText.size() - 1));
    // The back reference demands the same thread number in the first and the last fragment, so a
    // line mixed from two threads cannot match. One digit is enough for four threads.
    const std::regex body("  worker:\\(thread ([0-9])\\)\\(line ([0-9]+)\\)\\(thread \\1\\)");
    // The line number expected next from each thread. Threads may interleave, but each one's lines
    // must appear in the order it wrote them.
    std::vector<int> next(threads, 0);
    std::string first;
    std::string second;
    int count = 0;
    while (std::getline(text, first)) {
        ASSERT_TRUE(std::getline(text, second));
        ASSERT_TRUE(std::regex_match(first, head)) << first;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(second, match, body)) << second;
        const int t = std::stoi(match[1]);
        EXPECT_EQ(std::stoi(match[2]), next[t]++);
        ++count;
    }
    // 4 * 200 = 800 entries, so none was lost.
    EXPECT_EQ(count, threads * lines);
}

} // namespace
