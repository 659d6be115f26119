/*
 * Checks the host values from the bytes upwards. build() encodes SMBIOS structures,
 * parseSmbiosStructures reads them back, and the texts made from them are compared with literals;
 * conversions, folder rules and identifier arithmetic are then tested on given inputs. The last
 * tests install a fixture tree as the host facts and call the public functions, which shows the
 * fallback from the table to the queries. Environment variables, the identifier source and the
 * installed host facts belong to the whole process, and the identifier is computed once in it, so
 * ComputedOnce has to make the first call.
 */
#include "HostInfo.h"
#include "HostFacts.h"
#include "HostFixtureTree.h"
#include "MachineIdentifierInputs.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

using namespace HostInfo;

namespace {

// One structure: type, formatted area of `length` bytes (header filled in, the rest zero, then
// the given bytes placed at their offsets), and its strings.
struct Structure
{
    uint8_t type;
    // At least 4, because build() writes the header without a check, and at most 255, because the
    // length is stored in one byte.
    std::size_t length;
    // Pairs of offset and value, the offset counted from the start of the structure.
    std::vector<std::pair<std::size_t, uint8_t>> fields;
    std::vector<std::string> strings;
};

// Writes each structure as its area, its strings with a zero after each, and one closing zero.
// Handles count up from 0.
Bytes build(const std::vector<Structure> &structures)
{
    Bytes bytes;
    uint16_t handle = 0;
    for (const Structure &s : structures) {
        Bytes area(s.length, 0);
        area[0] = s.type;
        area[1] = uint8_t(s.length);
        area[2] = uint8_t(handle);
        // The handle is stored low byte first and is increased only here, after both bytes were
        // taken from it.
        area[3] = uint8_t(handle++ >> 8);
        for (const auto &[offset, value] : s.fields) {
            // Offsets past the area are dropped, so a short length cuts fields off: a baseboard of
            // 6 bytes loses the version number at offset 6.
            if (offset < area.size())
                area[offset] = value;
        }
        bytes.insert(bytes.end(), area.begin(), area.end());
        for (const std::string &text : s.strings) {
            bytes.insert(bytes.end(), text.begin(), text.end());
            bytes.push_back(0);
        }
        // Without strings there is no string terminator, so one is added here; the structure then
        // still ends in two zeros.
        if (s.strings.empty())
            bytes.push_back(0);
        bytes.push_back(0);
    }
    return bytes;
}

// The arguments are string numbers counted from 1: 1 is "Nolva", 2 is "X1", 3 is "1.0", and 0
// refers to no string.
Structure baseboard(uint8_t manufacturer, uint8_t product, uint8_t version, std::size_t length = 15)
{
    return {2, length, {{4, manufacturer}, {5, product}, {6, version}}, {"Nolva", "X1", "1.0"}};
}

// Size and speed are stored low byte first: 8192 is 0x2000 and gives 0x00, 0x20; 2400 is 0x0960
// and gives 0x60, 0x09.
Structure memory(uint16_t sizeMiB, uint8_t type, uint16_t speed)
{
    return {17,
            40,
            {{12, uint8_t(sizeMiB)},
             {13, uint8_t(sizeMiB >> 8)},
             {18, type},
             {21, uint8_t(speed)},
             {22, uint8_t(speed >> 8)}},
            {"DIMM A"}};
}

// The number at offset 16 picks the string, so an area of 16 bytes just misses it.
Structure processor(uint8_t versionNumber, std::size_t length = 48)
{
    return {4, length, {{16, versionNumber}}, {"Socket 0", "Test CPU @ 3.00GHz"}};
}

const Structure endOfTable{127, 4, {}, {}};

} // namespace

TEST(SmbiosTable, HostValuesFromStructures)
{
    const std::vector<SmbiosStructure> table = parseSmbiosStructures(build({
            {0, 24, {{4, 1}}, {"Firmware Vendor"}},
            baseboard(1, 2, 3),
            processor(2),
            memory(8192, 26, 2400),
            memory(0, 26, 2400), // empty slot
            memory(8192, 26, 2400),
            endOfTable,
    }));
    // The walk filters nothing: the empty slot and the end marker are among the seven.
    ASSERT_EQ(7u, table.size());
    EXPECT_EQ((std::vector<std::string>{"Nolva", "X1", "1.0"}), table[1].strings);
    EXPECT_EQ(15u, table[1].formatted.size());
    EXPECT_EQ("Nolva X1 1.0", baseboardText(table));
    EXPECT_EQ("Test CPU @ 3.00GHz", processorText(table));
    // 8192 MiB are 8.00 GB. The slot of size 0 leaves no entry and no stray separator.
    EXPECT_EQ("8.00 GB DDR4 2400 MHz; 8.00 GB DDR4 2400 MHz", memoryText(table));
}

TEST(SmbiosTable, StringNumbersAndAreaLengths)
{
    struct Case
    {
        const char *name;
        std::vector<Structure> structures;
        std::string board;
        std::string cpu;
    };
    // The numbers choose the order, so 3, 2, 1 gives "1.0 X1 Nolva". A board area of 27 bytes is
    // still used and one of 28 is not. A processor with number 0 is passed over for the next one,
    // and an area of 200 bytes still gives its string, since offset 16 lies before the cut.
    const std::vector<Case> cases = {
            // Two strings are not a board name: the host facts are asked instead.
            {"version number 0", {baseboard(1, 2, 0)}, "", ""},
            {"number past the strings", {baseboard(1, 2, 4)}, "", ""},
            {"area of 28 bytes", {baseboard(1, 2, 3, 28)}, "", ""},
            {"area of 27 bytes", {baseboard(1, 2, 3, 27)}, "Nolva X1 1.0", ""},
            {"area too short for the numbers", {baseboard(1, 2, 3, 6)}, "", ""},
            // The first baseboard with any string decides.
            {"first board wins", {baseboard(3, 2, 1), baseboard(1, 2, 3)}, "1.0 X1 Nolva", ""},
            {"processor number 0", {processor(0), processor(2)}, "", "Test CPU @ 3.00GHz"},
            {"processor area cut at 47", {processor(1, 200)}, "", "Socket 0"},
            {"processor area too short", {processor(2, 16)}, "", ""},
            {"processor without strings", {{4, 48, {{16, 1}}, {}}}, "", ""},
    };
    for (const Case &c : cases) {
        const auto table = parseSmbiosStructures(build(c.structures));
        // The structures are present in every case, so an empty text comes from the text functions
        // and not from the walk.
        EXPECT_EQ(c.structures.size(), table.size()) << c.name;
        EXPECT_EQ(c.board, baseboardText(table)) << c.name;
        EXPECT_EQ(c.cpu, processorText(table)) << c.name;
    }
}

// Every cut of a table, and garbage, parses without reading past the end; a cut keeps the
// structures before it.
TEST(SmbiosTable, TruncatedAndGarbageTables)
{
    const Bytes whole = build(
            {baseboard(1, 2, 3), processor(2), memory(8192, 26, 2400), memory(4096, 24, 1600)});
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // A copy of exactly `cut` bytes, so that the sanitizer sees any read past its end.
        const Bytes prefix(whole.begin(), whole.begin() + cut);
        const auto table = parseSmbiosStructures(prefix);
        // Even the last cut, which lacks one closing zero, must lose the fourth structure.
        EXPECT_LT(table.size(), 4u) << cut;
        for (const SmbiosStructure &s : table)
            EXPECT_EQ(s.type, s.formatted[0]) << cut;
        (void)baseboardText(table);
        (void)processorText(table);
        const std::string text = memoryText(table);
        // The first module's text appears whole or not at all; rfind with position 0 tests for a
        // prefix.
        EXPECT_TRUE(text.empty() || text.rfind("8.00 GB DDR4 2400 MHz", 0) == 0) << cut;
    }
    EXPECT_EQ(4u, parseSmbiosStructures(whole).size());
    EXPECT_TRUE(parseSmbiosStructures({}).empty());
    // A start beyond the end gives an empty result.
    EXPECT_TRUE(parseSmbiosStructures(whole, whole.size() + 8).empty());
    // Length bytes below the header's own size end the walk.
    EXPECT_TRUE(parseSmbiosStructures({2, 0, 0, 0, 0, 0}).empty());
    // The length includes the header of 4 bytes, so 1 can not describe a structure.
    EXPECT_TRUE(parseSmbiosStructures({2, 1, 0, 0, 0, 0}).empty());

    // A fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 random(20);
    for (int round = 0; round < 500; ++round) {
        // Sizes run from 0 to 299, the empty table included. These rounds compare nothing; they
        // only have to finish without a bad read.
        Bytes garbage(random() % 300);
        for (uint8_t &b : garbage)
            b = uint8_t(random());
        const auto table = parseSmbiosStructures(garbage);
        (void)baseboardText(table);
        (void)processorText(table);
        (void)memoryText(table);
    }
}

TEST(SmbiosTable, FirmwareHeaderIsSkipped)
{
    // Eight header bytes; reading starts at offset 8, where the first structure begins.
    Bytes raw = {0, 3, 4, 0, 0, 0, 0, 0};
    const Bytes structures = build({baseboard(1, 2, 3)});
    raw.insert(raw.end(), structures.begin(), structures.end());
    EXPECT_EQ("Nolva X1 1.0", baseboardText(parseSmbiosStructures(raw, 8)));
    EXPECT_TRUE(readRawSmbiosTable().empty());
}

TEST(HostTexts, SizesSpeedsAndTypeNames)
{
    struct Case
    {
        uint64_t bytes;
        const char *text;
    };
    // Below 1024 the bytes are given whole, above it with two decimals: 1536 / 1024 is 1.50, and
    // 10^12 / 2^30 is 931.32. The largest value, 2^64 - 1, rounds up to 16.00 EB.
    for (const Case &c :
         {Case{0, "0 B"}, Case{512, "512 B"}, Case{1023, "1023 B"}, Case{1024, "1.00 KB"},
          Case{1536, "1.50 KB"}, Case{1048576, "1.00 MB"}, Case{8ull << 30, "8.00 GB"},
          Case{1'000'000'000'000ull, "931.32 GB"}, Case{1ull << 40, "1.00 TB"},
          Case{1ull << 60, "1.00 EB"}, Case{~0ull, "16.00 EB"}})
        EXPECT_EQ(c.text, sizeText(c.bytes)) << c.bytes;
    EXPECT_EQ("2400 MHz", speedText(2400));
    EXPECT_EQ("DDR4", smbiosMemoryTypeName(26));
    EXPECT_EQ("Undefined", smbiosMemoryTypeName(0));
    EXPECT_EQ("LPDDR4", smbiosMemoryTypeName(30));
    EXPECT_EQ("Unknown", smbiosMemoryTypeName(31));
    EXPECT_EQ("Unknown", smbiosMemoryTypeName(-1));
    // The three escaped bytes are a dash in UTF-8. The two name functions number their types
    // differently: 26 is DDR4 in the SMBIOS one and unknown here.
    EXPECT_EQ("DDR3\xE2\x80\x94May not be available", wmiMemoryTypeName(24));
    EXPECT_EQ("Unknown", wmiMemoryTypeName(23));
    EXPECT_EQ("FBD2", wmiMemoryTypeName(25));
    EXPECT_EQ("Unknown", wmiMemoryTypeName(26));
    EXPECT_EQ("Synchronous DRAM", wmiMemoryTypeName(3));
}

TEST(HostTexts, CellConversions)
{
    using V = Nolva::WmiVariant;
    EXPECT_EQ(-5, variantToInt(V::int32(-5)));
    EXPECT_EQ(7, variantToLong(V::uint32(7)));
    EXPECT_EQ(42, variantToLong(V::text("42")));
    EXPECT_EQ(0, variantToLong(V::text("x42")));
    // The number types are not converted into each other: a uint64 cell gives 0 as long, and a
    // uint32 cell gives 0 as uint64.
    EXPECT_EQ(0, variantToLong(V::uint64(9)));
    EXPECT_EQ(1000204886016ull, variantToUInt64(V::text("1000204886016")));
    // A negative text must give 0 and not wrap round to a huge size.
    EXPECT_EQ(0ull, variantToUInt64(V::text("-1")));
    EXPECT_EQ(0ull, variantToUInt64(V::text("")));
    EXPECT_EQ(5ull, variantToUInt64(V::uint64(5)));
    EXPECT_EQ(0ull, variantToUInt64(V::uint32(5)));
    EXPECT_EQ((Bytes{1, 2}), variantToBytes(V::bytes({1, 2})));
    EXPECT_TRUE(variantToBytes(V::text("12")).empty());
}

TEST(HostTexts, DriveAndDatabaseFolder)
{
    EXPECT_EQ(L"C:", driveOfDirectory(L"C:\\Windows"));
    EXPECT_EQ(L"", driveOfDirectory(L"C:"));
    EXPECT_EQ(L"", driveOfDirectory(L""));

    EXPECT_EQ("/data/NolvaRAIDManager", databaseFolderFor("/data", "/home/u"));
    EXPECT_EQ("/home/u/.local/share/NolvaRAIDManager", databaseFolderFor(nullptr, "/home/u"));
    EXPECT_EQ("/home/u/.local/share/NolvaRAIDManager", databaseFolderFor("", "/home/u"));
    // A relative path counts as if the variable were not set, and HOME is used.
    EXPECT_EQ("/home/u/.local/share/NolvaRAIDManager", databaseFolderFor("relative", "/home/u"));
    EXPECT_EQ("", databaseFolderFor(nullptr, nullptr));
    EXPECT_EQ("", databaseFolderFor("", "relative"));

    // Needs XDG_DATA_HOME set to an absolute path before the test starts. Both variables are then
    // removed, so that no folder can be formed.
    EXPECT_EQ(std::string(std::getenv("XDG_DATA_HOME")) + "/NolvaRAIDManager",
              telemetryDatabaseFolder());
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    try {
        telemetryDatabaseFolder();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ("Can not create DB Directory. Error Occured", e.what());
    }
}

TEST(MachineIdentifier, Words)
{
    Nolva::Platform::MachineIdentifierInputs inputs;
    EXPECT_EQ((IdentifierWords{0, 0, 0, 0, 0}), identifierWords(inputs));

    // Low byte first: 0x1100 + 0x3322 + 0x5544 is 0x9966.
    EXPECT_EQ(0x9966, adapterChecksum({0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
    EXPECT_EQ(0x0201 + 0x0003, adapterChecksum({0x01, 0x02, 0x03}));
    EXPECT_EQ(0, adapterChecksum({}));

    inputs.cpuid = {0x00000016, 0x756E6547, 0x6C65746E, 0x49656E69};
    inputs.volumeSerial = 0x12345678;
    inputs.adapterAddresses = {{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}};
    IdentifierWords words = identifierWords(inputs);
    // The registers are added as 16-bit halves; the zero upper half of the first is left out. The
    // sum 0x2736C is cut to 0x736C.
    const uint16_t w0 = uint16_t(0x0016 + 0x756E + 0x6547 + 0x6C65 + 0x746E + 0x4965 + 0x6E69);
    EXPECT_EQ(w0, words[0]);
    // The halves of the volume serial, 0x1234 + 0x5678.
    EXPECT_EQ(0x68AC, words[1]);
    // One adapter: (0, its checksum).
    EXPECT_EQ(0, words[2]);
    EXPECT_EQ(0x9966, words[3]);
    // The last word is the sum of the other four, again cut to 16 bits: 0x757E.
    EXPECT_EQ(uint16_t(w0 + 0x68AC + 0x9966), words[4]);

    // Two adapters in ascending order, whatever the listed order; a third is not used.
    inputs.adapterAddresses = {{0xFF, 0xFF}, {0x01, 0x00}, {0x05, 0x00}};
    words = identifierWords(inputs);
    // The first two listed are taken and then sorted. Sorting all three first would put 0x0005 in
    // the second place.
    EXPECT_EQ(0x0001, words[2]);
    EXPECT_EQ(0xFFFF, words[3]);
}

TEST(MachineIdentifier, MixAndText)
{
    // Each word is a different bit, so a result shows which words went into it: the first is 31
    // before its constant, the second 30.
    const IdentifierWords words{1, 2, 4, 8, 16};
    const IdentifierWords mixed = mixIdentifierWords(words);
    // Zero words leave just the constants, so the test can take them from here without spelling
    // them out.
    const IdentifierWords zeroMixed = mixIdentifierWords({0, 0, 0, 0, 0});
    // Each word XORs the unmixed later words, then its constant; the last stays.
    EXPECT_EQ(uint16_t((1 ^ 2 ^ 4 ^ 8 ^ 16) ^ zeroMixed[0]), mixed[0]);
    EXPECT_EQ(uint16_t((2 ^ 4 ^ 8 ^ 16) ^ zeroMixed[1]), mixed[1]);
    EXPECT_EQ(uint16_t((4 ^ 8 ^ 16) ^ zeroMixed[2]), mixed[2]);
    EXPECT_EQ(uint16_t((8 ^ 16) ^ zeroMixed[3]), mixed[3]);
    EXPECT_EQ(16, mixed[4]);
    EXPECT_EQ(0, zeroMixed[4]);
    // Four different constants.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_NE(zeroMixed[i], zeroMixed[j]);

    // Groups are padded with zeros to four digits and letters are upper case.
    EXPECT_EQ("000A-BEEF-0000-FFFF-0001", identifierText({0x000A, 0xbeef, 0, 0xFFFF, 1}));
}

// Computed once, concurrent first callers included, from the installed inputs.
TEST(MachineIdentifier, ComputedOnce)
{
    std::atomic<int> computed{0};
    Nolva::Platform::MachineIdentifierInputs inputs;
    inputs.volumeSerial = 0x12345678;
    Nolva::Platform::setMachineIdentifierSource([&computed, inputs] {
        ++computed;
        // Keeps the first computation open long enough for the other threads to arrive while it
        // runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return inputs;
    });
    // Sized before the threads start, and each thread writes its own element, so no lock is
    // needed.
    std::vector<std::string> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = machineIdentifier(); });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(1, computed.load());
    const std::string expected = identifierText(mixIdentifierWords(identifierWords(inputs)));
    for (const std::string &text : seen)
        EXPECT_EQ(expected, text);
    // Five groups of four digits and four dashes.
    EXPECT_EQ(24u, expected.size());
    inputs.volumeSerial = 1;
    EXPECT_EQ(expected, machineIdentifier());
    EXPECT_EQ(1, computed.load());
    // The source refers to the local counter, so it must be removed before the test returns.
    Nolva::Platform::setMachineIdentifierSource({});
}

namespace {

// The host-facts fixture tree with a DMI table of the test's own, installed as the catalogue
// while it lives.
class HostFactsTree
{
public:
    HostFactsTree()
        : m_root(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         .toStdString() +
                 "/host")
        , m_roots(HostFixture::makeTree(m_root))
    {
        Nolva::Platform::installHostFacts(Nolva::Platform::makeLinuxHostFacts(m_roots));
    }
    // Removes the catalogue, so that later tests do not read this tree.
    ~HostFactsTree() { Nolva::Platform::installHostFacts(nullptr); }

    void write(const std::string &name, const std::string &content)
    {
        HostFixture::writeFile(m_root + "/" + name, content);
    }
    // The table is written without the 8-byte header, as the host facts hold it. Building the
    // string from iterators keeps the zero bytes.
    void writeDmi(const Bytes &table)
    {
        write("sys/firmware/dmi/tables/DMI", std::string(table.begin(), table.end()));
    }

private:
    // Declared before m_roots, whose initializer uses it.
    std::string m_root;
    Nolva::Platform::HostFactRoots m_roots;
};

} // namespace

TEST(HostValues, SmbiosFirstThenHostFacts)
{
    HostFactsTree tree;
    tree.writeDmi(build({baseboard(1, 2, 3), processor(2), memory(8192, 26, 2400),
                         memory(8192, 26, 2400), endOfTable}));
    EXPECT_EQ("Nolva X1 1.0", hostModelName());
    EXPECT_EQ("Test CPU @ 3.00GHz", processorName());
    EXPECT_EQ("8.00 GB DDR4 2400 MHz; 8.00 GB DDR4 2400 MHz", memoryDescription());
    // Index, model and size come from the fixture tree, not from the table written above.
    EXPECT_EQ(7, systemDiskIndex());
    EXPECT_EQ("Disk Model", systemDiskModel());
    EXPECT_EQ(1048576u, systemDiskSize());

    // A table whose board and processor give nothing: the host facts' answers.
    tree.writeDmi(build({baseboard(1, 2, 0), processor(0), memory(0, 26, 2400)}));
    EXPECT_EQ("Maker Inc. Board-X 1.0", hostModelName());
    // One row per processor object, joined by ";".
    const std::string cpus = processorName();
    EXPECT_EQ(0u, cpus.rfind("CPU A;", 0)) << cpus;
    // "CPU B" has five characters, so this checks that it ends the text.
    EXPECT_EQ(cpus.size() - 5, cpus.rfind("CPU B")) << cpus;
    // The only module has size 0, and the fixture gives no other answer.
    EXPECT_EQ("", memoryDescription());
}

// As on a machine without DMI tables or a known system disk (an overlay root).
TEST(HostValues, NothingToReadGivesEmptyValues)
{
    HostFactsTree tree;
    // The root is mounted from an overlay and names no disk device, so the index stays -1 and the
    // disk's model and size are empty and 0.
    tree.write("proc/self/mountinfo", "22 1 0:31 / / rw - overlay overlay rw\n");
    tree.write("sys/class/dmi/id/board_vendor", "");
    tree.write("sys/firmware/dmi/tables/DMI", "");
    tree.write("proc/cpuinfo", "");
    EXPECT_EQ(-1, systemDiskIndex());
    EXPECT_EQ("", systemDiskModel());
    EXPECT_EQ(0u, systemDiskSize());
    EXPECT_EQ("", memoryDescription());
    EXPECT_EQ("", processorName());
    // Cells are joined as they come, an empty one included.
    EXPECT_EQ(" Board-X 1.0", hostModelName());
}
