#pragma once

#include "storport.h"

namespace Ptstor {

struct HbaExtension;

constexpr ULONG kDebugComponent = 0x65;
constexpr size_t kDebugBufferSize = 256;
constexpr size_t kDebugFormatLimit = 128;

// Every diagnostic line of the driver. A format of 128 characters or more is dropped; the text
// (with its time prefix) is cut to 255 characters. When more than 1000 system-time units passed
// since the previous message, the text starts with "%8.8ld:", the time since the driver's first
// message in 10 ms units. The time stamps are shared by all adapters without a lock.
void DebugPrint(HbaExtension *hba, const char *format, ...) __attribute__((format(printf, 2, 3)));

} // namespace Ptstor
