#pragma once

#include "Backends.h"
#include "SimDeviceMonitor.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Installs a fresh simulated HID bus, disk bus, device monitor and opener, and a private lock
// folder, for each test; uninstalls them afterwards.
class TransportTest : public ::testing::Test
{
protected:
    // 64-byte feature report and 16-byte input report, no report ids.
    static const std::vector<uint8_t> kUnnumbered;
    // Report id 5: 64 feature bytes; id 7: 4 input bytes.
    static const std::vector<uint8_t> kNumbered;

    void SetUp() override;
    void TearDown() override;

    // Adds a plugged device with ids 0x1234/0x5678, serial "SERIAL-1", product "Enclosure",
    // maker "Maker"; returns its path as wide text.
    std::wstring addDevice(const std::string &path, const std::vector<uint8_t> &descriptor,
                           std::function<void(Nolva::Sim::SimHidDeviceSetup &)> adjust = {});

    std::shared_ptr<Nolva::Sim::SimDeviceMonitor> monitor;
    std::shared_ptr<Nolva::Sim::SimHidBus> bus;
    std::shared_ptr<Nolva::Sim::SimDiskBus> disks;
};

// Polls until the condition holds or 10 s pass; true when it held.
bool eventually(const std::function<bool()> &condition);
