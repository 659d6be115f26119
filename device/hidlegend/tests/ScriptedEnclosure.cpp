/*
 * Plays back scripted device answers and records what is written to the device. Packets are cut
 * into chunks and queued; a get takes the front one, or asks the fallback once the queue is empty.
 * One mutex guards the queue, fallback, record and counter.
 */
#include "ScriptedEnclosure.h"

#include <algorithm>

std::vector<uint8_t> ScriptedEnclosure::chunk(uint8_t flag, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> report;
    report.reserve(data.size() + 2);
    // The length counts itself and the flag: 62 data bytes give 64.
    report.push_back(static_cast<uint8_t>(data.size() + 2));
    report.push_back(flag);
    report.insert(report.end(), data.begin(), data.end());
    return report;
}

void ScriptedEnclosure::queueReport(std::vector<uint8_t> report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.push_back(std::move(report));
}

void ScriptedEnclosure::queuePacket(const std::vector<uint8_t> &packet)
{
    // An empty packet still queues one chunk, of length 2; the loop below would queue none.
    if (packet.size() <= 62) {
        queueReport(chunk(0, packet));
        return;
    }
    for (size_t offset = 0; offset < packet.size(); offset += 62) {
        const size_t length = std::min<size_t>(62, packet.size() - offset);
        // 130 bytes go as 62, 62 and 6 with flags 1, 2, 3; 124 bytes take just flags 1 and 3.
        const uint8_t flag = offset == 0 ? 1 : (offset + length == packet.size() ? 3 : 2);
        queueReport(chunk(flag,
                          {packet.begin() + long(offset), packet.begin() + long(offset + length)}));
    }
}

void ScriptedEnclosure::setFallback(std::function<std::vector<uint8_t>()> fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fallback = std::move(fallback);
}

std::vector<std::vector<uint8_t>> ScriptedEnclosure::sets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sets;
}

unsigned ScriptedEnclosure::gets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gets;
}

int ScriptedEnclosure::getFeature(std::vector<uint8_t> &report)
{
    std::fill(report.begin(), report.end(), 0);
    std::vector<uint8_t> answer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_gets;
        if (!m_reports.empty()) {
            answer = std::move(m_reports.front());
            m_reports.pop_front();
        } else if (m_fallback) {
            // Runs with m_mutex held, so the fallback must not call this object's locking methods.
            answer = m_fallback();
        }
    }
    // Byte 0 stays zero and the chunk follows it, cut to the room left.
    if (report.size() > 1)
        std::copy_n(answer.begin(), std::min(answer.size(), report.size() - 1), report.begin() + 1);
    return 0;
}

int ScriptedEnclosure::setFeature(const std::vector<uint8_t> &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sets.push_back(report);
    return 0;
}
