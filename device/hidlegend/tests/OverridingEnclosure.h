#pragma once

#include "SimHidResponder.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// A responder in front of another (the simulated enclosure) that answers chosen requests
// itself: a single-chunk request packet [1, function, op, payload...] equal to a scripted one
// never reaches the inner responder; the next get answers [2, 0, data...] instead. Everything
// else passes through. Scripts stay until cleared.
class OverridingEnclosure : public Nolva::Sim::SimHidResponder
{
public:
    explicit OverridingEnclosure(std::shared_ptr<Nolva::Sim::SimHidResponder> inner);

    void answer(std::vector<uint8_t> packet, std::vector<uint8_t> data);
    void clear();
    // Requests that were answered here.
    unsigned overridden() const;

    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;

private:
    std::shared_ptr<Nolva::Sim::SimHidResponder> m_inner;
    mutable std::mutex m_mutex;
    std::map<std::vector<uint8_t>, std::vector<uint8_t>> m_answers;
    std::deque<std::vector<uint8_t>> m_pending;
    unsigned m_overridden = 0;
};
