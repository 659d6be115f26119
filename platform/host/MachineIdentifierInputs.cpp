/*
 * Collects the CPUID, root volume and network adapter values, unless an installed source supplies
 * them instead. The source sits behind a mutex that is held only to copy or replace it, not while
 * it runs.
 */
#include "MachineIdentifierInputs.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <sys/statfs.h>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace Nolva::Platform {

namespace {

std::mutex sourceLock;
MachineIdentifierSource &installedSource()
{
    static MachineIdentifierSource source;
    return source;
}

} // namespace

CpuidRegisters cpuidLeaf0()
{
    CpuidRegisters registers;
#if defined(__i386__) || defined(__x86_64__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0, eax, ebx, ecx, edx);
    registers = {eax, ebx, ecx, edx};
#endif
    return registers;
}

uint32_t volumeSerial(const std::string &path)
{
    struct statfs info;
    if (::statfs(path.c_str(), &info) != 0)
        return 0;
    // The members of fsid_t have no portable names, so its two words are copied as bytes. Only the
    // first becomes the serial; 0 is also the result of a failed statfs.
    int words[2];
    static_assert(sizeof(words) == sizeof(info.f_fsid), "fsid is two words");
    std::memcpy(words, &info.f_fsid, sizeof(words));
    return static_cast<uint32_t>(words[0]);
}

std::vector<std::vector<uint8_t>> networkAdapterAddresses()
{
    std::vector<std::vector<uint8_t>> addresses;
    struct ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return addresses;
    const std::unique_ptr<struct ifaddrs, void (*)(struct ifaddrs *)> owner(list, ::freeifaddrs);
    for (const struct ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // AF_PACKET entries carry the hardware address; an interface is listed again for its IP
        // addresses, and ifa_addr may be null.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET ||
            (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto *link = reinterpret_cast<const struct sockaddr_ll *>(entry->ifa_addr);
        // An InfiniBand address has 20 bytes but sll_addr holds 8, so the length is cut to the
        // array.
        const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof(link->sll_addr));
        addresses.emplace_back(link->sll_addr, link->sll_addr + length);
    }
    return addresses;
}

MachineIdentifierInputs machineIdentifierInputs()
{
    MachineIdentifierSource source;
    {
        // Copied so that the source runs unlocked: one that called setMachineIdentifierSource()
        // would otherwise deadlock on sourceLock.
        const std::lock_guard<std::mutex> hold(sourceLock);
        source = installedSource();
    }
    if (source)
        return source();
    MachineIdentifierInputs inputs;
    inputs.cpuid = cpuidLeaf0();
    inputs.volumeSerial = volumeSerial("/");
    inputs.adapterAddresses = networkAdapterAddresses();
    return inputs;
}

void setMachineIdentifierSource(MachineIdentifierSource source)
{
    const std::lock_guard<std::mutex> hold(sourceLock);
    installedSource() = std::move(source);
}

} // namespace Nolva::Platform
