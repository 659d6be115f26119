/*
 * Answers scripted requests in place of the inner responder. setFeature() looks up the packet and
 * queues its answer, which the next getFeature() hands out before asking the inner one. m_mutex
 * guards scripts, queue and counter, and is released before inner calls.
 */
#include "OverridingEnclosure.h"

#include <algorithm>

OverridingEnclosure::OverridingEnclosure(std::shared_ptr<Nolva::Sim::SimHidResponder> inner)
    : m_inner(std::move(inner))
{}

void OverridingEnclosure::answer(std::vector<uint8_t> packet, std::vector<uint8_t> data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[std::move(packet)] = std::move(data);
}

void OverridingEnclosure::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Answers already queued stay and are still handed out.
    m_answers.clear();
}

unsigned OverridingEnclosure::overridden() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_overridden;
}

int OverridingEnclosure::getFeature(std::vector<uint8_t> &report)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pending.empty()) {
            const std::vector<uint8_t> chunk = std::move(m_pending.front());
            m_pending.pop_front();
            std::fill(report.begin(), report.end(), 0);
            // Byte 0 stays 0 for the report id; the chunk starts at byte 1.
            if (report.size() > 1)
                std::copy_n(chunk.begin(), std::min(chunk.size(), report.size() - 1),
                            report.begin() + 1);
            return 0;
        }
    }
    return m_inner->getFeature(report);
}

int OverridingEnclosure::setFeature(const std::vector<uint8_t> &report)
{
    // [id, length, flag 0, packet...]: one whole packet in one chunk.
    if (report.size() > 3 && report[2] == 0 && report[1] >= 2 &&
        std::size_t(report[1]) + 1 <= report.size()) {
        // The length byte counts itself and the flag: length 5 means a packet of 3 bytes, at
        // indexes 3 to 5.
        const std::vector<uint8_t> packet(report.begin() + 3, report.begin() + 1 + report[1]);
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_answers.find(packet);
        if (found != m_answers.end()) {
            // The 4 covers length, flag, 2 and 0.
            std::vector<uint8_t> chunk = {uint8_t(found->second.size() + 4), 0, 2, 0};
            chunk.insert(chunk.end(), found->second.begin(), found->second.end());
            m_pending.push_back(std::move(chunk));
            ++m_overridden;
            return 0;
        }
    }
    return m_inner->setFeature(report);
}
