#pragma once

// A small /sys and /proc tree for host-facts tests, made under a folder at test time.

#include "HostFacts.h"
#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace HostFixture {

inline void writeFile(const std::string &path, const std::string &content)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.substr(0, path.rfind('/')), ignored);
    std::ofstream(path, std::ios::binary) << content;
}

inline void link(const std::string &target, const std::string &path)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.substr(0, path.rfind('/')), ignored);
    EXPECT_EQ(0, symlink(target.c_str(), path.c_str())) << path;
}

// The SMBIOS structures: one baseboard (type 2) with three strings, then the end (type 127).
inline std::string smbiosTable()
{
    std::string table = {2, 8, 0, 0, 1, 2, 3, 0};
    table += std::string("Maker Inc.\0Board-X\0"
                         "1.0\0\0",
                         24);
    table += std::string("\x7F\x04\x01\x00\x00\x00", 6);
    return table;
}

// Roots of a tree: board Maker Inc./Board-X/1.0; two packages of "CPU A" and one "CPU B";
// disks sda (diskseq 7, "Disk Model", 1 MiB, partition sda1 holding "/") and loop0
// (diskseq 9, no model); processes 1 "systemd", 42 "mmc.exe", 4242 "bash".
inline Nolva::Platform::HostFactRoots makeTree(const std::string &folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    const std::string sys = folder + "/sys", proc = folder + "/proc";
    writeFile(sys + "/class/dmi/id/board_vendor", "Maker Inc.\n");
    writeFile(sys + "/class/dmi/id/board_name", "Board-X\n");
    writeFile(sys + "/class/dmi/id/board_version", "1.0\n");
    writeFile(sys + "/firmware/dmi/tables/DMI", smbiosTable());
    writeFile(sys + "/block/sda/diskseq", "7\n");
    writeFile(sys + "/block/sda/size", "2048\n");
    writeFile(sys + "/block/sda/device/model", "Disk Model      \n");
    writeFile(sys + "/block/sda/sda1/partition", "1\n");
    writeFile(sys + "/block/loop0/diskseq", "9\n");
    writeFile(sys + "/block/loop0/size", "0\n");
    writeFile(sys + "/block/ram0/size", "64\n"); // no diskseq: left out
    link("../../block/sda/sda1", sys + "/dev/block/8:1");
    link("../../block/loop0", sys + "/dev/block/7:0");
    writeFile(proc + "/cpuinfo", "processor\t: 0\nphysical id\t: 0\nmodel name\t: CPU A\n\n"
                                 "processor\t: 1\nphysical id\t: 0\nmodel name\t: CPU A\n\n"
                                 "processor\t: 2\nphysical id\t: 1\nmodel name\t: CPU A\n\n"
                                 "processor\t: 3\nphysical id\t: 2\nmodel name\t: CPU B\n");
    writeFile(proc + "/self/mountinfo", "21 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                        "22 21 0:5 / /proc rw - proc proc rw\n"
                                        "23 21 7:0 / /mnt/my\\040disk rw - ext4 /dev/loop0 rw\n");
    writeFile(proc + "/1/comm", "systemd\n");
    writeFile(proc + "/42/comm", "mmc.exe\n");
    writeFile(proc + "/4242/comm", "bash\n");
    writeFile(proc + "/abc/comm", "not a process\n");
    Nolva::Platform::HostFactRoots roots;
    roots.sys = sys;
    roots.proc = proc;
    return roots;
}

} // namespace HostFixture
