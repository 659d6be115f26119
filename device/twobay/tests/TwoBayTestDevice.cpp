/*
 * Plays the device end of the feature reports. Tests store payloads by request, setFeature()
 * remembers the last report of each id, and getFeature() uses it to pick and echo the item asked
 * for, so a set has to come before its get except for ids 01 and 06. One mutex guards the state
 * shared by tests and device calls.
 */
#include "TwoBayTestDevice.h"

#include <algorithm>

namespace {

TwoBayTestDevice::Bytes makeDescriptor()
{
    TwoBayTestDevice::Bytes d = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08};
    for (uint8_t id : {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x20, 0x21, 0xFF})
        d.insert(d.end(), {0x85, id, 0x95, 0x3F, 0x09, 0x01, 0xB1, 0x02});
    d.insert(d.end(), {0x85, 0x02, 0x95, 0x03, 0x09, 0x01, 0x81, 0x02, 0xC0});
    return d;
}

} // namespace

const TwoBayTestDevice::Bytes TwoBayTestDevice::kDescriptor = makeDescriptor();

void TwoBayTestDevice::setItem(const Bytes &request, const Bytes &payload)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_items[request] = payload;
}

void TwoBayTestDevice::eraseItem(const Bytes &request)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_items.erase(request);
}

void TwoBayTestDevice::setWrongEcho(bool wrong)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_wrongEcho = wrong;
}

void TwoBayTestDevice::setOnSet(std::function<void(const Bytes &)> onSet)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_onSet = std::move(onSet);
}

std::vector<TwoBayTestDevice::Bytes> TwoBayTestDevice::sets() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_sets;
}

unsigned TwoBayTestDevice::gets() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_gets;
}

// Drops the records alone: the items and the last set of each id stay, so a get still answers the
// request sent before.
void TwoBayTestDevice::clear()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_sets.clear();
    m_gets = 0;
}

int TwoBayTestDevice::getFeature(std::vector<uint8_t> &report)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    ++m_gets;
    const uint8_t id = report.empty() ? 0 : report[0];
    Bytes request = {id};
    const auto last = m_lastSet.find(id);
    if (id != 0x01 && id != 0x06 && last != m_lastSet.end())
        request = last->second;
    Bytes key = {id};
    Bytes payload;
    // Sets may be longer than the item's request, so items match as prefixes and the longest wins.
    // A set 02 02 01 00 matches {02, 02, 01} but not {02, 02, 00}.
    for (const auto &[itemRequest, itemPayload] : m_items) {
        if (itemRequest.size() <= request.size() && itemRequest.size() >= key.size() &&
            std::equal(itemRequest.begin(), itemRequest.end(), request.begin())) {
            key = itemRequest;
            payload = itemPayload;
        }
    }
    std::fill(report.begin(), report.end(), 0);
    // With a wrong echo the top bit of the last key byte flips: 02 01 00 comes back as 02 01 80.
    Bytes answer = key;
    answer.insert(answer.end(), payload.begin(), payload.end());
    // The bus writes the id byte itself: a wrong echo shows past it.
    if (m_wrongEcho && key.size() > 1)
        answer[key.size() - 1] ^= 0x80;
    std::copy_n(answer.begin(), std::min(answer.size(), report.size()), report.begin());
    return 0;
}

int TwoBayTestDevice::setFeature(const std::vector<uint8_t> &report)
{
    std::function<void(const Bytes &)> onSet;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_sets.push_back(report);
        if (!report.empty())
            m_lastSet[report[0]] = report;
        if (!report.empty() && report[0] == 0x06)
            m_items[{0x06}] = Bytes(report.begin() + 1, report.begin() + 33);
        onSet = m_onSet;
    }
    // Runs on a copy and outside the lock, so the callback can call setItem() or sets() without a
    // deadlock.
    if (onSet)
        onSet(report);
    return 0;
}
