#pragma once

#include "BackendSelection.h"
#include "Backends.h"
#include "Bridge.h"
#include "BridgeLibrary.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string>

// The program's own road at start-up on the default simulated scenario (or the scenario file
// given): the simulated platform's back ends, an application object and the hub built from the
// default family list. A test checks `backends` ("sim") before it asks the hub. The hub and the
// back ends go with the object, also when a failed assertion ends the test early.
class DefaultScenarioHub
{
public:
    explicit DefaultScenarioHub(bool simulatedTaskClock = false, const char *scenario = nullptr)
        : backends(selectSimulatedBackends(simulatedTaskClock, scenario))
        , taskClock(simulatedTaskClock)
        , application(argc, argv)
    {
        Bridge::setBackendFactories(Bridge::defaultBackendFactories());
        Bridge::createAdapterWrapper();
    }

    ~DefaultScenarioHub()
    {
        Bridge::releaseAdapterWrapper();
        if (taskClock)
            Nolva::Platform::setSimulatedTaskClock(false);
        Nolva::Platform::installBackends({});
    }

    DefaultScenarioHub(const DefaultScenarioHub &) = delete;
    DefaultScenarioHub &operator=(const DefaultScenarioHub &) = delete;

    const std::string backends;

private:
    static std::string selectSimulatedBackends(bool simulatedTaskClock, const char *scenario)
    {
        if (scenario)
            ::setenv("NOLVA_SIM_SCENARIO", scenario, 1);
        else
            ::unsetenv("NOLVA_SIM_SCENARIO");
        ::setenv("NOLVA_PLATFORM", "sim", 1);
        Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
        if (simulatedTaskClock)
            Nolva::Platform::setSimulatedTaskClock(true);
        return Nolva::Platform::installSelectedBackends().name;
    }

    const bool taskClock;
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application;
};
