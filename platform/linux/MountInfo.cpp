/*
 * Turns mountinfo text into entries by splitting each line at blanks and keeping the device
 * numbers, root and mount point. Escapes are decoded only after the split, because a decoded space
 * would otherwise cut a path in two.
 */
#include "MountInfo.h"

#include <sstream>

namespace Nolva::Platform {

namespace {

std::string decodeOctal(const std::string &field)
{
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
            if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
                // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a space. A first digit above 3 is
                // refused, as \377 is already 255.
                out.push_back(static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0')));
                i += 3;
                continue;
            }
        }
        out.push_back(field[i]);
    }
    return out;
}

} // namespace

std::vector<MountEntry> parseMountInfo(const std::string &text)
{
    std::vector<MountEntry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers, root, mountPoint;
        if (!(fields >> id >> parent >> numbers >> root >> mountPoint))
            continue;
        unsigned numbersOut[2] = {0, 0};
        int part = 0;
        size_t digits = 0;
        bool good = true;
        for (const char c : numbers) {
            if (c == ':' && part == 0 && digits > 0) {
                part = 1;
                digits = 0;
            } else if (c >= '0' && c <= '9' && numbersOut[part] <= 0xFFFFFFFFu / 10 - 1) {
                // The bound above keeps this from wrapping: at most 429496728 * 10 + 9 =
                // 4294967289, which fits 32 bits.
                numbersOut[part] = numbersOut[part] * 10 + static_cast<unsigned>(c - '0');
                ++digits;
            } else {
                good = false;
                break;
            }
        }
        // Rejects "8" and "8:" alike, while "8:1" gives major 8 and minor 1.
        if (!good || part != 1 || digits == 0)
            continue;
        MountEntry entry;
        entry.major = numbersOut[0];
        entry.minor = numbersOut[1];
        entry.root = decodeOctal(root);
        entry.mountPoint = decodeOctal(mountPoint);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace Nolva::Platform
