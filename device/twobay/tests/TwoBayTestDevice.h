#pragma once

#include "SimHidResponder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

// A two-bay enclosure reduced to its echo rule: a get answers [request, payload, zeros] for the
// last set of its report id ([id] for the get-only ids 01 and 06), the payload being the item
// whose request is the longest prefix of that set; an unknown item answers zeros. Sets are
// recorded as the bytes the device got. Knobs: a wrong echo.
class TwoBayTestDevice : public Nolva::Sim::SimHidResponder
{
public:
    using Bytes = std::vector<uint8_t>;

    // The report descriptor: feature ids 01 02 03 04 06 07 08 20 21 FF of 63 data bytes, input
    // id 02 of 3 data bytes.
    static const Bytes kDescriptor;

    void setItem(const Bytes &request, const Bytes &payload);
    void eraseItem(const Bytes &request);
    // The first byte of every echo is flipped.
    void setWrongEcho(bool wrong);
    // Runs on each set (device thread), after it is recorded.
    void setOnSet(std::function<void(const Bytes &)> onSet);

    std::vector<Bytes> sets() const;
    unsigned gets() const;
    void clear();

    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;

private:
    mutable std::mutex m_mutex;
    std::map<Bytes, Bytes> m_items;
    std::map<uint8_t, Bytes> m_lastSet;
    std::vector<Bytes> m_sets;
    std::function<void(const Bytes &)> m_onSet;
    unsigned m_gets = 0;
    bool m_wrongEcho = false;
};
