#include "FWOperation.h"

#include <mutex>

std::shared_ptr<FWOperation> FWOperation::instance()
{
    static std::mutex mutex;
    static std::weak_ptr<FWOperation> current;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<FWOperation> operation = current.lock();
    if (!operation) {
        operation.reset(new FWOperation);
        current = operation;
    }
    return operation;
}

FWOperation::~FWOperation() = default;

uint16_t FWOperation::getPercentage()
{
    const uint16_t percentage = m_percentage.load(std::memory_order_relaxed);
    m_log->entry(BridgeLog::Util, "FWOperation::getPercentage");
    m_log->fragment("m_percentage %d", percentage);
    m_log->endLine();
    return percentage;
}

void FWOperation::setPercentage(uint16_t percentage)
{
    m_percentage.store(percentage, std::memory_order_relaxed);
}

uint16_t FWOperation::lastRet() const
{
    return m_lastRet.load(std::memory_order_relaxed);
}

void FWOperation::setLastRet(uint16_t lastRet)
{
    m_lastRet.store(lastRet, std::memory_order_relaxed);
}
