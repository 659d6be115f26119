#pragma once

#include "SimHidResponder.h"

#include <map>
#include <mutex>

namespace Nolva::Sim {

// Answers a get of report id n with the last report set under id n, all zero before.
class SimEchoResponder : public SimHidResponder
{
public:
    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;

private:
    std::mutex m_mutex;
    std::map<uint8_t, std::vector<uint8_t>> m_last;
};

} // namespace Nolva::Sim
