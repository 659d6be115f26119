/*
 * Checks the Linux host facts against a fixture tree of /sys and /proc files made in the private
 * folder. The fixture builds the tree and a catalogue over it before each test, so a test may
 * change files or roots freely. Query results are rendered to one string, which compares values,
 * types and the order of objects and properties at once. The last test works on the process-wide
 * catalogue instead and puts the default back.
 */
#include "HostFacts.h"

#include "HostFixtureTree.h"
#include "PrivateFolder.h"

#include <gtest/gtest.h>

using namespace Nolva::Platform;

namespace {

// Writes each object as {name=value;} with the type visible in the value: text is quoted and a
// UInt32 ends in u. Size='1048576' and Size=38u therefore differ in type as well as in number, and
// a changed type fails the comparison. Bytes show their count only, not their content.
std::string render(const std::vector<HostObject> &objects)
{
    std::string text;
    for (const HostObject &object : objects) {
        text += "{";
        for (const auto &[name, value] : object.properties) {
            text += name + "=";
            switch (value.type()) {
            case WmiValue::Type::Text:
                text += "'" + value.toText() + "'";
                break;
            case WmiValue::Type::UInt32:
                text += std::to_string(value.toUInt64()) + "u";
                break;
            case WmiValue::Type::Bytes:
                text += std::to_string(value.toBytes().size()) + " bytes";
                break;
            default:
                // No expected string holds a question mark, so a property of another type, Null
                // included, fails the test.
                text += "?";
            }
            text += ";";
        }
        text += "}";
    }
    return text;
}

class HostFactsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // makeTree removes the folder first, so edits made by one test do not reach the next.
        roots = HostFixture::makeTree(privateFolder() + "host");
        facts = makeLinuxHostFacts(roots);
    }

    HostFactRoots roots;
    std::shared_ptr<HostFacts> facts;
};

TEST_F(HostFactsTest, CatalogueOfAFixtureTree)
{
    // The rows mix upper and lower case in namespace and class names to show that case does not
    // matter. A known class asked for in the wrong namespace gives nothing, the same as an unknown
    // class.
    const struct
    {
        const char *nameSpace;
        const char *className;
        // The processors are counted by package: the four cpuinfo entries have physical ids 0, 0,
        // 1 and 2, which gives CPU A twice and CPU B once. The disk size is in bytes: 2048 sectors
        // of 512 bytes are 1048576.
        std::string objects;
    } table[] = {
            {"ROOT\\CIMV2", "Win32_BaseBoard",
             "{Manufacturer='Maker Inc.';Product='Board-X';Version='1.0';}"},
            {"root\\cimv2", "WIN32_Processor", "{Name='CPU A';}{Name='CPU A';}{Name='CPU B';}"},
            {"ROOT\\CIMV2", "Win32_PhysicalMemory", ""},
            {"ROOT\\CIMV2", "Win32_OperatingSystem", "{SystemDrive='/';}"},
            {"ROOT\\CIMV2", "Win32_DiskDrive",
             "{DeviceID='\\\\.\\PHYSICALDRIVE7';Index=7u;Model='Disk Model';Size='1048576';}"
             "{DeviceID='\\\\.\\PHYSICALDRIVE9';Index=9u;Model='';Size='0';}"},
            {"ROOT\\CIMV2", "Win32_Process",
             "{Caption='systemd';ProcessId=1u;}{Caption='mmc.exe';ProcessId=42u;}"
             "{Caption='bash';ProcessId=4242u;}"},
            {"ROOT\\WMI", "MSSmBios_RawSMBiosTables",
             "{InstanceName='SMBiosData';Size=38u;SMBiosData=38 bytes;}"},
            {"ROOT\\CIMV2", "MSSmBios_RawSMBiosTables", ""},
            {"ROOT\\WMI", "Win32_BaseBoard", ""},
            {"ROOT\\OTHER", "Win32_BaseBoard", ""},
            {"ROOT\\CIMV2", "Win32_Nothing", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.objects, render(facts->instances(row.nameSpace, row.className)))
                << row.nameSpace << " " << row.className;
    EXPECT_TRUE(facts->hasNamespace("root\\wmi"));
    EXPECT_FALSE(facts->hasNamespace("ROOT\\OTHER"));
    EXPECT_FALSE(facts->hasNamespace(""));
}

TEST_F(HostFactsTest, DiskOfAMountPoint)
{
    const struct
    {
        // The path runs from mountinfo through dev/block to the disk: "/" is 8:1, which links to
        // sda1 inside sda, whose diskseq is 7. /proc is 0:5, which has no link, and /nowhere is
        // not in mountinfo at all.
        std::string mountPoint;
        std::string objects;
    } table[] = {
            {"/", "{DiskIndex=7u;}"},            // a partition: its disk's diskseq
            {"/mnt/my disk", "{DiskIndex=9u;}"}, // a whole disk, octal escape decoded
            {"/proc", ""},                       // on no disk
            {"/nowhere", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.objects,
                  render(facts->associators("ROOT\\CIMV2", "Win32_LogicalDisk", "DeviceID",
                                            row.mountPoint, "Win32_DiskPartition")))
                << row.mountPoint;
    // The mount point has a disk, but another result class than the partition gives nothing.
    EXPECT_EQ("", render(facts->associators("ROOT\\CIMV2", "Win32_LogicalDisk", "DeviceID", "/",
                                            "Win32_Volume")));
}

TEST_F(HostFactsTest, MissingOrOversizedFilesAreLeftOut)
{
    // An empty file and a missing one differ: Version stays as empty text, while Product
    // disappears from the object.
    HostFixture::writeFile(roots.sys + "/class/dmi/id/board_version", "");
    unlink((roots.sys + "/class/dmi/id/board_name").c_str());
    HostFixture::writeFile(roots.proc + "/cpuinfo", std::string((1 << 20) + 1, 'x'));
    EXPECT_EQ("{Manufacturer='Maker Inc.';Version='';}",
              render(facts->instances("ROOT\\CIMV2", "Win32_BaseBoard")));
    EXPECT_EQ("", render(facts->instances("ROOT\\CIMV2", "Win32_Processor")));

    // A disk source set in the roots takes the place of the tree's sda and loop0. The catalogue is
    // made anew because the fixture's one was built before the source was set.
    roots.disks = [] { return std::vector<HostDisk>{{3, "Sim Disk", 4096}}; };
    EXPECT_EQ("{DeviceID='\\\\.\\PHYSICALDRIVE3';Index=3u;Model='Sim Disk';Size='4096';}",
              render(makeLinuxHostFacts(roots)->instances("ROOT\\CIMV2", "Win32_DiskDrive")));

    // With roots that do not exist, queries answer with empty lists.
    HostFactRoots empty;
    empty.sys = empty.proc = privateFolder() + "no-such-root";
    auto none = makeLinuxHostFacts(empty);
    for (const char *className :
         {"Win32_BaseBoard", "Win32_Processor", "Win32_DiskDrive", "Win32_Process"})
        EXPECT_TRUE(none->instances("ROOT\\CIMV2", className).empty()) << className;
    EXPECT_TRUE(none->instances("ROOT\\WMI", "MSSmBios_RawSMBiosTables").empty());
    EXPECT_TRUE(none->associators("ROOT\\CIMV2", "Win32_LogicalDisk", "DeviceID", "/",
                                  "Win32_DiskPartition")
                        .empty());
}

TEST(HostFactsInstall, InstalledCatalogueReplacesTheDefault)
{
    auto facts = makeLinuxHostFacts();
    installHostFacts(facts);
    EXPECT_EQ(facts, hostFacts());
    // Null must bring back a default that exists and is not the catalogue installed above; it also
    // keeps that catalogue out of later tests.
    installHostFacts(nullptr);
    EXPECT_TRUE(hostFacts());
    EXPECT_NE(facts, hostFacts());
}

} // namespace
