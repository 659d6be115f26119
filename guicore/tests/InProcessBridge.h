#pragma once

#include "BridgeApi.h"
#include "Management.h"
#include "ScheduleDataAccess.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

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

// Points the library's schedule store at an empty db.xml in the test's data folder, so that each
// test starts from no schedule, also when the run repeats the tests.
inline void useEmptyScheduleStore()
{
    ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
    settings.path = std::string(std::getenv("XDG_DATA_HOME")) + "/db.xml";
    std::remove(settings.path.c_str());
    ScheduleDataAccess::setCurrentSettings(std::move(settings));
}
