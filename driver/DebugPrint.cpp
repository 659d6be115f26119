/*
 * Builds one diagnostic line in a stack buffer, with an elapsed-time prefix when the previous
 * message is old enough, and hands it to the kernel debugger's print call.
 */
#include "DebugPrint.h"

#include "Ptstor.h"

namespace Ptstor {

namespace {
NTSTATUS format(char *buffer, size_t size, const char *text, ...)
        __attribute__((format(printf, 3, 4)));
NTSTATUS format(char *buffer, size_t size, const char *text, ...)
{
    va_list args;
    va_start(args, text);
    const NTSTATUS status = RtlStringCbVPrintfA(buffer, size, text, args);
    va_end(args);
    return status;
}
} // namespace

void DebugPrint(HbaExtension *, const char *text, ...)
{
    size_t formatLength = 0;
    // The scan stops at the limit, so an unterminated format is not read beyond 128 characters.
    while (formatLength < kDebugFormatLimit && text[formatLength])
        ++formatLength;
    if (formatLength >= kDebugFormatLimit)
        return;

    LARGE_INTEGER now;
    KeQuerySystemTime(&now);
    // Shared by every adapter and processor without a lock: relaxed atomic words.
    LONGLONG first = __atomic_load_n(&g_driver.firstMessageTime, __ATOMIC_RELAXED);
    if (first == 0) {
        first = now.QuadPart;
        __atomic_store_n(&g_driver.firstMessageTime, first, __ATOMIC_RELAXED);
    }
    char buffer[kDebugBufferSize];
    size_t used = 0;
    buffer[0] = '\0';
    if (now.QuadPart - __atomic_load_n(&g_driver.lastMessageTime, __ATOMIC_RELAXED) > 1000) {
        // System time counts 100 ns units, so 100000 of them make 10 ms: 2.5 s after the first
        // message is 25000000 units and prints as "00000250:".
        format(buffer, sizeof(buffer), "%8.8ld:", long((now.QuadPart - first) / 100000));
        while (buffer[used])
            ++used;
    }
    __atomic_store_n(&g_driver.lastMessageTime, now.QuadPart, __ATOMIC_RELAXED);

    va_list args;
    va_start(args, text);
    RtlStringCbVPrintfA(buffer + used, sizeof(buffer) - used, text, args);
    va_end(args);
    // The finished text goes through "%s" so that percent signs left in it are not taken as
    // conversions again.
    DbgPrintEx(kDebugComponent, 0, "%s", buffer);
}

} // namespace Ptstor
