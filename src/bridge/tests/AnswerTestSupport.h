#pragma once

// A dispatcher over the simulated controller, for the tests of the infos and the event reader.

#include "Management.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#ifndef NOLVA_FIXTURE_DIR
#error "NOLVA_FIXTURE_DIR must name the simulated controller's fixture folder"
#endif

class AnswerTest : public ::testing::Test
{
protected:
    using SimController = Nolva::Sim::SimController;

    // The dispatcher initialises the controller API, which loads the default scenario; each
    // test then loads the scenario it needs.
    void SetUp() override
    {
        sim.reset();
        management = std::make_unique<Management>();
    }

    void TearDown() override
    {
        management.reset();
        sim.reset();
    }

    // Loads sim/scenarios/fixtures/<name>.json.
    void loadFixture(const std::string &name)
    {
        std::string error;
        ASSERT_TRUE(
                sim.loadScenarioFile(std::string(NOLVA_FIXTURE_DIR) + "/" + name + ".json", &error))
                << error;
    }

    void loadScenario(const std::string &json)
    {
        std::string error;
        ASSERT_TRUE(sim.loadScenarioText(json, &error)) << error;
    }

    // The answer of getSingleInfo; `answered` gets its truth value.
    std::string single(const char *info, const char *key, bool *answered = nullptr)
    {
        const char *answer = nullptr;
        const bool result = management->getSingle(info, key, &answer);
        if (answered)
            *answered = result;
        return answer ? answer : "(no answer)";
    }

    std::string list(const char *info)
    {
        const char *answer = nullptr;
        management->getArray(info, &answer);
        return answer ? answer : "(no answer)";
    }

    std::string events()
    {
        const char *answer = nullptr;
        management->getEvent(&answer);
        return answer ? answer : "(no answer)";
    }

    void select(uint8_t adapterId) { management->select(std::to_string(adapterId).c_str()); }

    SimController &sim = SimController::instance();
    std::unique_ptr<Management> management;
};
