// nolva-udev-rules: writes the udev rule file from its template, replacing the line
// "@NOLVA_HIDRAW_RULES@" with one rule per native enclosure family. The ids come from the
// families' own constants, so the rule and the code that enumerates the enclosures agree.
// Usage: nolva-udev-rules <template> <output>

#include "HidLegendConstants.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

struct Family
{
    const char *name;
    std::uint16_t vendorId;
    std::uint16_t productId;
};

using namespace Nolva;

constexpr Family Families[] = {
        {"ZADUrivuzi2", HidLegend::kVendorId, HidLegend::kProductIdZADUrivuzi2},
        {"DunmarrowDCv2PID0x1101", HidLegend::kVendorId,
         HidLegend::kProductIdDunmarrowDCv2PID0x1101},
        {"Wendrel", HidLegend::kVendorId, TwoBay::kProductIdWendrel},
        {"TundroRaidPro", HidLegend::kVendorId, TwoBay::kProductIdTundroRaidPro},
        {"Korvel", HidLegend::kVendorId, TwoBay::kProductIdKorvel},
        {"TundroRaidShuttle", HidLegend::kVendorId, TwoBay::kProductIdTundroRaidShuttle},
        {"Eskvin", TwoBay::kParentVendorId, TwoBay::kProductIdEskvin},
};

// Four lower-case hexadecimal digits, as sysfs shows idVendor and idProduct.
std::string sysfsId(std::uint16_t id)
{
    char text[5];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(id));
    return text;
}

// The hidraw node of the family's enclosures goes to the user of the active local session
// (uaccess), never to a group or to every user.
std::string rules()
{
    std::ostringstream out;
    for (const Family &family : Families) {
        out << "# " << family.name << "\n"
            << "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"" << sysfsId(family.vendorId)
            << "\", ATTRS{idProduct}==\"" << sysfsId(family.productId) << "\", TAG+=\"uaccess\"\n";
    }
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: nolva-udev-rules <template> <output>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "nolva-udev-rules: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    std::string line;
    bool replaced = false;
    while (std::getline(in, line)) {
        if (line == "@NOLVA_HIDRAW_RULES@") {
            text << rules();
            replaced = true;
        } else {
            text << line << "\n";
        }
    }
    if (!replaced) {
        std::cerr << "nolva-udev-rules: " << argv[1] << " has no @NOLVA_HIDRAW_RULES@ line\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) {
        std::cerr << "nolva-udev-rules: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
