#pragma once

#include "bridge/zrbridge.h"

namespace Nolva::Quintor {

// The seven exports of the bridge library that the controller binding calls. Answers point
// into the library's one result text, valid until its next call; a function without an answer
// leaves the caller's pointer untouched.
struct BridgeApi
{
    GetBridgeVersionFn getBridgeVersion = nullptr;
    SelectAdapterFn selectAdapter = nullptr;
    GetSingleInfoFn getSingleInfo = nullptr;
    GetArrayInfoFn getArrayInfo = nullptr;
    GetConditionFn getCondition = nullptr;
    SendCommandFn sendCommand = nullptr;
    GetEventFn getEvent = nullptr;
};

} // namespace Nolva::Quintor
