/*
 * Gives a fixed answer to each request without keeping state or reading the arguments, so calls
 * may come in any order.
 */
#include "InertBridgeWrapperPrivate.h"

namespace Nolva {

std::string InertBridgeWrapperPrivate::getBridgeVersion()
{
    return {};
}

std::optional<std::string> InertBridgeWrapperPrivate::getArrayInfo(const char *)
{
    return std::nullopt;
}

bool InertBridgeWrapperPrivate::selectAdapter(const char *)
{
    return false;
}

SingleInfoAnswer InertBridgeWrapperPrivate::getSingleInfo(const char *, const char *)
{
    return {};
}

std::optional<std::string> InertBridgeWrapperPrivate::getCondition(const char *)
{
    return std::nullopt;
}

// The code is 1 even for a null request, so no caller can take a command for done.
std::uint8_t InertBridgeWrapperPrivate::sendCommand(const char *)
{
    return 1;
}

std::uint8_t InertBridgeWrapperPrivate::sendCommandNoCheck(const char *)
{
    return 1;
}

std::optional<std::string> InertBridgeWrapperPrivate::getEvent()
{
    return std::nullopt;
}

void InertBridgeWrapperPrivate::broadcastToAdapters(int, int, int, int, int) {}

void InertBridgeWrapperPrivate::broadcastPairToAdapters(int, int) {}

// Succeeds, unlike the requests, because there is nothing here to set up that could fail.
bool InertBridgeWrapperPrivate::init()
{
    return true;
}

bool InertBridgeWrapperPrivate::release()
{
    return true;
}

} // namespace Nolva
