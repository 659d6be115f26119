#pragma once

#include "BridgeApi.h"
#include "Management.h"

// The bridge library's code in this process, called as its exports are: the controller binding
// reaches the Management the test made and set here (one per test, so that a test replays alone
// and its key book starts afresh).
inline Management *theBridge = nullptr;

inline Nolva::Quintor::BridgeApi inProcessBridgeApi()
{
    Nolva::Quintor::BridgeApi api;
    api.getBridgeVersion = [] { return Management::bridgeVersion(); };
    api.selectAdapter = [](const char *id) { theBridge->select(id); };
    api.getSingleInfo = [](const char *name, const char *key, const char **answer) {
        return static_cast<unsigned char>(theBridge->getSingle(name, key, answer) ? 1 : 0);
    };
    api.getArrayInfo = [](const char *name, const char **answer) {
        theBridge->getArray(name, answer);
    };
    api.getCondition = [](const char *request, const char **answer) {
        theBridge->condition(request, answer);
    };
    api.sendCommand = [](const char *request) { return theBridge->command(request); };
    api.getEvent = [](const char **answer) { theBridge->getEvent(answer); };
    return api;
}
