#pragma once

#include "SimHidResponder.h"

#include <deque>
#include <mutex>

namespace Nolva::Sim {

// Answers gets with a fixed list of reports, one per get in order, then zero-filled reports
// with the request's id; sets are accepted and kept.
class SimScriptedResponder : public SimHidResponder
{
public:
    explicit SimScriptedResponder(std::deque<std::vector<uint8_t>> answers);

    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;

    std::vector<std::vector<uint8_t>> received() const;

private:
    mutable std::mutex m_mutex;
    std::deque<std::vector<uint8_t>> m_answers;
    std::vector<std::vector<uint8_t>> m_received;
};

} // namespace Nolva::Sim
