/*
 * Hands arbitrary fuzzer bytes to the report descriptor parser, ignoring the result.
 */
#include "HidDescriptorParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Nolva::Platform::parseHidReportDescriptor(data, size);
    return 0;
}
