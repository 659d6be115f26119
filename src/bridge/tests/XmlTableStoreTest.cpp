/*
 * Checks an XML file used as a table store, mostly by comparing the exact text of the file.
 * Loading gives a DataTable that is a copy in memory: addNode and removeNode work on the file,
 * while changed cells reach it through updateNode or the table's writeBack. A test therefore loads
 * again to see what was stored. Each operation needs the store's lock file and fails if it cannot
 * get it in time.
 */
#include "XmlTableStore.h"
#include "BridgeLog.h"
#include "DataKey.h"
#include "DataRow.h"
#include "DataTable.h"
#include "FileLock.h"
#include "PrivateFolder.h"
#include "ScheduleTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

const std::string EmptyDocument = "<?xml version=\"1.0\"?><root><BGASchedules/></root>";

class XmlTableStoreTest : public ::testing::Test
{
protected:
    // The rows are keyed by their index cell. Through loaded a caller can tell a list that is
    // really empty from one that could not be read, since both give a table of 0 rows.
    std::unique_ptr<DataTable> load(XmlTableStore &store, bool *loaded = nullptr)
    {
        return store.loadTable("root/BGASchedules", {"index"}, loaded);
    }

    static DataKey indexKey(const std::string &index)
    {
        DataKey key;
        key.set("index", index);
        return key;
    }

    // Must stay declared before m_path, whose initializer uses it.
    TempFolder m_folder;
    std::string m_path = m_folder.file("db.xml");
};

TEST_F(XmlTableStoreTest, AMissingFileIsCreatedAsTheEmptyDocument)
{
    // The constructor creates the file; no load or add is needed first.
    XmlTableStore store(m_path);
    EXPECT_EQ(readFile(m_path), EmptyDocument);
    bool loaded = false;
    EXPECT_EQ(load(store, &loaded)->getRowCount(), 0u);
    EXPECT_TRUE(loaded);
}

TEST_F(XmlTableStoreTest, AnAddWritesTheChangedCellsInByteOrder)
{
    XmlTableStore store(m_path);
    auto table = load(store);
    DataRow row(*table);
    // The names are set out of order on purpose. In byte order capitals come before small letters,
    // so index and start end up last. VM and VS are set to empty text, which still counts as a
    // change and is written as an empty element.
    for (const char *name : {"index", "A", "SN", "VDID", "ST", "BT", "Time", "Date", "DS", "start",
                             "S", "R", "VM", "VS"})
        row.set(name, name == std::string("VM") || name == std::string("VS") ? "" : "x");

    EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row), XmlTableStore::AddResult::Added);
    EXPECT_EQ(readFile(m_path),
              "<?xml version=\"1.0\"?><root><BGASchedules><Sch><A>x</A><BT>x</BT><DS>x</DS>"
              "<Date>x</Date><R>x</R><S>x</S><SN>x</SN><ST>x</ST><Time>x</Time><VDID>x</VDID>"
              "<VM/><VS/><index>x</index><start>x</start></Sch></BGASchedules></root>");
    EXPECT_EQ(table->getRowCount(), 0u); // the add goes to the file only
    EXPECT_EQ(load(store)->getRowCount(), 1u);
}

TEST_F(XmlTableStoreTest, ReadsCellsInAnyOrderFromAnIndentedFile)
{
    writeFile(m_path, "<?xml version=\"1.0\"?>\n<root>\n  <BGASchedules>\n"
                      "    <Sch>\n      <S>2</S>\n      <index>77</index>\n      <VM></VM>\n"
                      "    </Sch>\n    <Sch><index>77</index><S>dup</S></Sch>\n"
                      "    <Sch><S>5</S><index>100</index></Sch>\n"
                      "  </BGASchedules>\n</root>\n");
    XmlTableStore store(m_path);
    auto table = load(store);
    ASSERT_EQ(table->getRowCount(), 2u);
    // Rows are ordered by key as text, not as numbers: "100" comes before "77".
    EXPECT_EQ(table->rowAt(0)->get("index"), "100");
    const DataRow *row = table->findRow(indexKey("77"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->get("S"), "2"); // the first of the duplicates
    EXPECT_EQ(row->get("VM"), "");
    // S, index and the empty VM; the indentation between elements makes no cell.
    EXPECT_EQ(row->cells().size(), 3u);
    // Filling a row from the file does not mark it changed, otherwise a later writeBack would
    // write untouched rows.
    EXPECT_FALSE(row->changed());
}

// Every text an XML 1.0 file can hold comes back from the file as it went in, through an add
// and through an update; a text it cannot hold is refused and the file left as it was.
TEST_F(XmlTableStoreTest, CellTextsSurviveASaveAndALoadOrAreRefused)
{
    struct Case
    {
        std::string text;
        bool held;
    };
    // An XML reader turns a raw carriage return into a line feed, so the "\r" texts survive only
    // if they are written escaped. "a&#x9;b" must come back as those same characters and not as a
    // tab, which needs its ampersand escaped.
    const Case cases[] = {
            {"a  b", true},
            {" lead", true},
            {"<&>\"'", true},
            {" ", true},
            {"  \t\n ", true},
            {"\r", true},
            {"a\rb", true},
            {"a\r\nb\n", true},
            {"tab\there", true},
            {"caf\xc3\xa9", true},      // U+00E9
            {"\xf0\x9f\x98\x80", true}, // U+1F600, above U+FFFF
            {"\xef\xbf\xbd\x7f", true}, // U+FFFD and DEL
            {"a&#x9;b", true},
            {std::string("\x01"), false},
            {"a\x1f", false},
            {"caf\xe9", false}, // Latin-1, not UTF-8
            {"\xff", false},
            {"\xc0\xaf", false},         // overlong "/"
            {"\xed\xa0\x80", false},     // a surrogate
            {"\xef\xbf\xbe", false},     // U+FFFE
            {"\xf4\x90\x80\x80", false}, // above U+10FFFF
            {"\xe2\x82", false},         // cut short
    };
    XmlTableStore store(m_path);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(XmlTableStore::canHold(c.text), c.held);
        // Each case gets its own index, refused ones too, so the row found later belongs to this
        // case.
        const std::string index = std::to_string(n++);
        const std::string before = readFile(m_path);
        auto table = load(store);
        DataRow row(*table);
        row.set("index", index);
        row.set("SN", c.text);
        // An update writes only to elements that exist, so S is created here for the update below
        // to fill.
        row.set("S", "0");
        EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row),
                  c.held ? XmlTableStore::AddResult::Added : XmlTableStore::AddResult::Unwritable);
        if (!c.held) {
            EXPECT_EQ(readFile(m_path), before);
            continue;
        }
        table = load(store);
        DataRow *stored = table->findRow(indexKey(index));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->get("SN"), c.text);

        stored->set("S", c.text);
        EXPECT_TRUE(store.updateNode(indexKey(index), stored));
        // Read from a fresh load, since the table at hand would show the new text even if nothing
        // had been saved.
        EXPECT_EQ(load(store)->findRow(indexKey(index))->get("S"), c.text);
    }

    auto table = load(store);
    DataRow *row = table->findRow(indexKey("0"));
    ASSERT_NE(row, nullptr);
    const std::string before = readFile(m_path);
    // The row with index 0 is stored and valid; only this new text cannot be held. Both ways of
    // saving must refuse it and leave the whole file alone.
    row->set("S", "\x02");
    EXPECT_FALSE(store.updateNode(indexKey("0"), row));
    EXPECT_FALSE(table->writeBack());
    EXPECT_EQ(readFile(m_path), before);
}

TEST_F(XmlTableStoreTest, UpdateWritesOnlyChangedCellsOfExistingElements)
{
    writeFile(m_path, "<?xml version=\"1.0\"?><root><BGASchedules>"
                      "<Sch><S>0</S><index>1</index><R>0</R></Sch>"
                      "<Sch><S>0</S><index>2</index><R>0</R></Sch></BGASchedules></root>");
    XmlTableStore store(m_path);
    auto table = load(store);
    // A save puts a new file in place of the old one, so an unchanged inode shows that no save
    // took place.
    const ino_t before = inodeOf(m_path);

    EXPECT_TRUE(table->writeBack()); // nothing changed: the file is not even replaced
    EXPECT_EQ(inodeOf(m_path), before);

    DataRow *row = table->findRow(indexKey("2"));
    row->set("S", "1");
    row->set("VM", "5"); // no element: not added
    // A changed cell without an element is passed over and does not make the write fail.
    EXPECT_TRUE(table->writeBack());
    EXPECT_EQ(readFile(m_path),
              "<?xml version=\"1.0\"?><root><BGASchedules>"
              "<Sch><S>0</S><index>1</index><R>0</R></Sch>"
              "<Sch><S>1</S><index>2</index><R>0</R></Sch></BGASchedules></root>");
}

TEST_F(XmlTableStoreTest, RemoveTakesTheFirstMatchAndNothingElse)
{
    const std::string document = "<?xml version=\"1.0\"?><root><BGASchedules>"
                                 "<Sch><index/><S>a</S></Sch>"
                                 "<Sch><index>5</index><S>b</S></Sch>"
                                 "<Sch><index>5</index><S>c</S></Sch></BGASchedules></root>";
    writeFile(m_path, document);
    XmlTableStore store(m_path);
    const ino_t before = inodeOf(m_path);

    // Finding nothing to remove counts as success and does not replace the file. An empty key
    // matches nothing either, not even the row whose index element is empty.
    EXPECT_TRUE(store.removeNode("root/BGASchedules", "index", indexKey("6")));
    EXPECT_TRUE(store.removeNode("root/BGASchedules", "index", indexKey("")));
    EXPECT_EQ(readFile(m_path), document);
    EXPECT_EQ(inodeOf(m_path), before);

    // Two rows have index 5; the one with S b goes and the later one with S c stays.
    EXPECT_TRUE(store.removeNode("root/BGASchedules", "index", indexKey("5")));
    EXPECT_EQ(readFile(m_path), "<?xml version=\"1.0\"?><root><BGASchedules>"
                                "<Sch><index/><S>a</S></Sch>"
                                "<Sch><index>5</index><S>c</S></Sch></BGASchedules></root>");
}

// A damaged file may still hold schedules someone wants back: it is kept as it is, and the log
// names it.
TEST_F(XmlTableStoreTest, UnusableDocumentsReadAsEmptyAndAreNeverWritten)
{
    const std::string logFolder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(logFolder.empty());
    // The switch has to be in place before the holder below is created, as that is when the logger
    // reads it.
    writeFile(logFolder + "bridge.ini", "util=1\n");
    writeFile(logFolder + "bridge.log", "");
    BridgeLog::Holder log;

    const struct
    {
        std::string text;
        // Whether the log must name the file. The last document is well formed and only lacks the
        // list, so it is not reported, yet an add to it fails all the same.
        bool damaged;
    } cases[] = {
            {"<?xml version=\"1.0\"?><root><BGASchedules><Sch>", true}, // truncated
            {"\x01\x02 not xml", true},
            {" \n<", true}, // blanks alone hold no element and read as empty; more is damage
            {"<?xml version=\"1.0\"?><root><Other/></root>", false}, // no list element
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(m_path, c.text);
        XmlTableStore store(m_path);
        // Starts as true so that the false expected below can only come from the load.
        bool loaded = true;
        auto table = load(store, &loaded);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(table->getRowCount(), 0u);
        DataRow row(*table);
        row.set("index", "1");
        EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row), XmlTableStore::AddResult::Failed);
        EXPECT_EQ(readFile(m_path), c.text);
        const std::string logged = readFile(logFolder + "bridge.log");
        EXPECT_EQ(logged.find("damaged, kept as it is: " + m_path) != std::string::npos, c.damaged)
                << logged;
        // Emptied so that the next case sees only its own messages.
        writeFile(logFolder + "bridge.log", "");
    }
    // Removed so that the switch does not carry over to later tests that start the logger.
    std::remove((logFolder + "bridge.ini").c_str());
}

// A file of 0 bytes holds nothing to keep: it reads as the empty list, and an add writes the
// whole document over it.
TEST_F(XmlTableStoreTest, AnEmptyFileReadsAsTheEmptyListAndTakesAnAdd)
{
    writeFile(m_path, "");
    XmlTableStore store(m_path);
    bool loaded = false;
    auto table = load(store, &loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(table->getRowCount(), 0u);
    // Loading alone does not fill the file in; the document is first written by the add.
    EXPECT_EQ(readFile(m_path), "");

    DataRow row(*table);
    row.set("index", "1");
    EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row), XmlTableStore::AddResult::Added);
    EXPECT_EQ(readFile(m_path), "<?xml version=\"1.0\"?><root><BGASchedules><Sch><index>1</index>"
                                "</Sch></BGASchedules></root>");
}

TEST_F(XmlTableStoreTest, AHeldLockFailsEveryOperationAfterTheBound)
{
    // The store waits at most 30 ms for its lock. The table is loaded before the lock is taken,
    // because a load needs it too.
    XmlTableStore store(m_path, 30ms);
    auto table = load(store);
    const std::string before = readFile(m_path);
    DataRow row(*table);
    row.set("index", "1");

    // A second FileLock in the same process is enough to keep the store out.
    FileLock holder(store.lockPath(), 0ms);
    ASSERT_TRUE(holder.locked());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row), XmlTableStore::AddResult::Failed);
    // Only the lower bound is checked: the add must have waited its time before failing, and a
    // slow machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
    EXPECT_FALSE(store.removeNode("root/BGASchedules", "index", indexKey("1")));
    bool loaded = true;
    load(store, &loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(readFile(m_path), before);
}

TEST_F(XmlTableStoreTest, AddRefusesAKeyTheFileHoldsAlready)
{
    XmlTableStore store(m_path);
    auto table = load(store);
    DataRow row(*table);
    row.set("index", "42");
    const DataKey key = indexKey("42");
    EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row, &key),
              XmlTableStore::AddResult::Added);
    const std::string once = readFile(m_path);
    // The row and key are the same as before, so the add reports KeyTaken and the file keeps a
    // single entry.
    EXPECT_EQ(store.addNode("root/BGASchedules", "Sch", row, &key),
              XmlTableStore::AddResult::KeyTaken);
    EXPECT_EQ(readFile(m_path), once);
}

TEST_F(XmlTableStoreTest, TheLockFileIsPrivateToItsOwnerForWriting)
{
    XmlTableStore store(m_path);
    struct stat status
    {};
    ASSERT_EQ(::stat(store.lockPath().c_str(), &status), 0);
    // 0022 masks the write bits of group and others; both must be clear.
    EXPECT_EQ(status.st_mode & 0022, 0u);
    EXPECT_EQ(::stat(m_path.c_str(), &status), 0);
}

} // namespace
