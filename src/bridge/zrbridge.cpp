#include "zrbridge.h"

#include "Management.h"

#define ZRBRIDGE_EXPORT __attribute__((visibility("default")))

namespace {

// Built during the library's load-time initialisation, before any export can be called, and
// destroyed at unload. Everything it reaches at construction (logger, firmware state,
// controller API state) is a function-local static, so no initialisation order across
// translation units matters.
Management theManagement;

} // namespace

extern "C" {

ZRBRIDGE_EXPORT const char *getBridgeVersion(void)
{
    return Management::bridgeVersion();
}

ZRBRIDGE_EXPORT void selectAdapter(const char *adapterId)
{
    theManagement.select(adapterId);
}

ZRBRIDGE_EXPORT unsigned char getSingleInfo(const char *name, const char *key, const char **answer)
{
    return theManagement.getSingle(name, key, answer) ? 1 : 0;
}

ZRBRIDGE_EXPORT void getArrayInfo(const char *name, const char **answer)
{
    theManagement.getArray(name, answer);
}

ZRBRIDGE_EXPORT void getRange(const char *name, const char **answer)
{
    theManagement.getRange(name, answer);
}

ZRBRIDGE_EXPORT void getCondition(const char *request, const char **answer)
{
    theManagement.condition(request, answer);
}

ZRBRIDGE_EXPORT unsigned char sendCommand(const char *request)
{
    return theManagement.command(request);
}

ZRBRIDGE_EXPORT void getEvent(const char **answer)
{
    theManagement.getEvent(answer);
}

} // extern "C"
