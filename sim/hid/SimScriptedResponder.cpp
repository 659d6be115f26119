/*
 * Replays a queue of prepared answers to GETs and records SETs, with one mutex guarding both
 * lists.
 */
#include "SimScriptedResponder.h"

#include <algorithm>

namespace Nolva::Sim {

SimScriptedResponder::SimScriptedResponder(std::deque<std::vector<uint8_t>> answers)
    : m_answers(std::move(answers))
{}

int SimScriptedResponder::getFeature(std::vector<uint8_t> &report)
{
    if (report.empty())
        return 0;
    std::fill(report.begin() + 1, report.end(), 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_answers.empty())
        return 0;
    const std::vector<uint8_t> answer = std::move(m_answers.front());
    m_answers.pop_front();
    // The answer's first byte replaces the id. A long answer is cut and a short one leaves zeros:
    // {05 01} in a 4-byte report gives 05 01 00 00.
    std::copy_n(answer.begin(), std::min(answer.size(), report.size()), report.begin());
    return 0;
}

int SimScriptedResponder::setFeature(const std::vector<uint8_t> &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.push_back(report);
    return 0;
}

std::vector<std::vector<uint8_t>> SimScriptedResponder::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

} // namespace Nolva::Sim
