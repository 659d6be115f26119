#pragma once

#include "SimHidResponder.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

// A HID-legend enclosure reduced to its chunk layer: every get answers the next queued device
// report ([length, flag, data...], at most 64 bytes), then whatever the fallback gives (an
// all-zero idle report by default); every set is recorded as the 65 bytes the device got.
class ScriptedEnclosure : public Nolva::Sim::SimHidResponder
{
public:
    static std::vector<uint8_t> chunk(uint8_t flag, const std::vector<uint8_t> &data);

    void queueReport(std::vector<uint8_t> report);
    // As the device cuts a packet: up to 62 bytes one chunk with flag 0, longer ones 62-byte
    // chunks with flags 1, 2..., 3.
    void queuePacket(const std::vector<uint8_t> &packet);
    void setFallback(std::function<std::vector<uint8_t>()> fallback);

    std::vector<std::vector<uint8_t>> sets() const;
    unsigned gets() const;

    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;

private:
    mutable std::mutex m_mutex;
    std::deque<std::vector<uint8_t>> m_reports;
    std::function<std::vector<uint8_t>()> m_fallback;
    std::vector<std::vector<uint8_t>> m_sets;
    unsigned m_gets = 0;
};
