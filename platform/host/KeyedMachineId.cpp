/*
 * Turns the first non-empty machine id file into a GUID-shaped HMAC-SHA256 digest, so the same id
 * and key give the same GUID on every call.
 */
#include "KeyedMachineId.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cctype>
#include <cstdio>
#include <fstream>

namespace Nolva::Platform {

namespace {

constexpr std::size_t MaxIdFileSize = 4096;

// An unreadable file and one of white space alone both give an empty string, which makes the
// caller try the next path.
std::string readTrimmed(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string text(MaxIdFileSize, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace

std::string keyedMachineId(const std::vector<std::string> &idFiles)
{
    std::string id;
    for (const std::string &path : idFiles) {
        id = readTrimmed(path);
        if (!id.empty())
            break;
    }
    if (id.empty())
        return {};

    static const char key[] = NOLVA_MACHINE_ID_KEY;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    // sizeof counts the literal's terminating zero, so one is taken off to key the HMAC with the
    // text alone.
    const bool hashed = HMAC(EVP_sha256(), key, static_cast<int>(sizeof key - 1),
                             reinterpret_cast<const unsigned char *>(id.data()), id.size(), digest,
                             &digestLength) != nullptr;
    if (!hashed || digestLength < 16)
        return {};

    // 32 hex digits, 4 hyphens and the terminating zero make 37; the digest's last 16 bytes are
    // dropped.
    char guid[37];
    std::snprintf(guid, sizeof guid,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", digest[0],
                  digest[1], digest[2], digest[3], digest[4], digest[5], digest[6], digest[7],
                  digest[8], digest[9], digest[10], digest[11], digest[12], digest[13], digest[14],
                  digest[15]);
    return guid;
}

} // namespace Nolva::Platform
