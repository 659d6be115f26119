#pragma once

#include "AbstractBridgeWrapperPrivate.h"

namespace Nolva {

// The back end that stands in for a family whose creation failed: no adapters, no answers,
// false, and result code 1 (failed).
class InertBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate
{
public:
    std::string getBridgeVersion() override;
    std::optional<std::string> getArrayInfo(const char *type) override;
    bool selectAdapter(const char *serial) override;
    SingleInfoAnswer getSingleInfo(const char *type, const char *id) override;
    std::optional<std::string> getCondition(const char *request) override;
    std::uint8_t sendCommand(const char *request) override;
    std::uint8_t sendCommandNoCheck(const char *request) override;
    std::optional<std::string> getEvent() override;
    void broadcastToAdapters(int a, int b, int c, int d, int e) override;
    void broadcastPairToAdapters(int a, int b) override;
    bool init() override;
    bool release() override;
};

} // namespace Nolva
