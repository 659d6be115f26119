#pragma once

#include <gtest/gtest.h>

#include <string>

// Installs private lock and socket folders, empty, for each test; uninstalls them afterwards.
class IPCTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts the sockets in another folder (ending with "/").
    void useSocketFolder(const std::string &folder);

    std::string socketFolder;
};
