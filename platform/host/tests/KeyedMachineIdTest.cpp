/*
 * Checks the keyed machine id against an HMAC-SHA256 computed here with OpenSSL under the same
 * build-time key. The tests write small id files into the runtime folder and pass lists of
 * candidate paths, of which the first that holds an id decides the result.
 */
#include "KeyedMachineId.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

using Nolva::Platform::keyedMachineId;

namespace {

std::string folder()
{
    return std::getenv("XDG_RUNTIME_DIR");
}

std::string writeFile(const std::string &name, const std::string &content)
{
    const std::string path = folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string expectedGuid(const std::string &id)
{
    static const char key[] = NOLVA_MACHINE_ID_KEY;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // sizeof counts the literal's closing NUL, which is not part of the key.
    HMAC(EVP_sha256(), key, sizeof key - 1, reinterpret_cast<const unsigned char *>(id.data()),
         id.size(), digest, &length);
    std::string hex;
    char byte[3];
    // Only the first 16 of the 32 digest bytes are used. Hyphens after bytes 4, 6, 8 and 10 give
    // groups of 8, 4, 4, 4 and 12 digits.
    for (int i = 0; i < 16; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
        if (i == 3 || i == 5 || i == 7 || i == 9)
            hex += '-';
    }
    return hex;
}

} // namespace

TEST(KeyedMachineId, IsKeyedHashOfFirstFileAsLowerCaseGuid)
{
    const std::string id = "0123456789abcdef0123456789abcdef";
    // The file ends in a newline but the expected value is hashed without it, so the line end must
    // be stripped.
    const std::string first = writeFile("machine-id", id + "\n");
    const std::string second = writeFile("dbus-machine-id", "ffffffffffffffffffffffffffffffff\n");

    const std::string guid = keyedMachineId({first, second});
    EXPECT_EQ(expectedGuid(id), guid);
    EXPECT_TRUE(std::regex_match(guid, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
    EXPECT_EQ(std::string::npos, guid.find("0123456789abcdef"));
}

TEST(KeyedMachineId, FallsBackWhenFirstFileMissingOrBlank)
{
    const std::string id = "fedcba9876543210fedcba9876543210";
    const std::string second = writeFile("dbus-machine-id", id + "\n");
    EXPECT_EQ(expectedGuid(id), keyedMachineId({folder() + "/absent", second}));

    // A file of white space only counts as having no id, so the next one is tried.
    const std::string blank = writeFile("blank", " \n");
    EXPECT_EQ(expectedGuid(id), keyedMachineId({blank, second}));
}

TEST(KeyedMachineId, EmptyWhenNoFileGivesAnId)
{
    EXPECT_EQ("", keyedMachineId({folder() + "/absent", folder() + "/also-absent"}));
    // A folder in place of a file gives no id either.
    EXPECT_EQ("", keyedMachineId({folder()}));
    EXPECT_EQ("", keyedMachineId({}));
}

TEST(KeyedMachineId, HostDefaultIsStable)
{
    // The value depends on the machine, so only its repeatability can be checked.
    EXPECT_EQ(keyedMachineId(), keyedMachineId());
}
