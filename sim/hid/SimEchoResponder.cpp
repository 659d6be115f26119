/*
 * Stores each set report under its first byte and copies it back on a get with the same first
 * byte.
 */
#include "SimEchoResponder.h"

#include <algorithm>

namespace Nolva::Sim {

int SimEchoResponder::getFeature(std::vector<uint8_t> &report)
{
    if (report.empty())
        return 0;
    const uint8_t id = report[0];
    std::fill(report.begin() + 1, report.end(), 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_last.find(id);
    // The lengths may differ: 3 stored bytes in an 8-byte buffer leave bytes 3 to 7 zero, and a
    // longer report is cut.
    if (it != m_last.end())
        std::copy_n(it->second.begin(), std::min(it->second.size(), report.size()), report.begin());
    return 0;
}

int SimEchoResponder::setFeature(const std::vector<uint8_t> &report)
{
    if (report.empty())
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last[report[0]] = report;
    return 0;
}

} // namespace Nolva::Sim
