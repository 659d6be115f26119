#pragma once

#include "AbstractBridgeWrapperPrivate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nolva {

// The public handle of one device back end: owns its private part and forwards each call to
// it. Each family class derives from it and hands its own private part to this constructor.
class AbstractBridgeWrapper
{
public:
    explicit AbstractBridgeWrapper(std::unique_ptr<AbstractBridgeWrapperPrivate> d);
    virtual ~AbstractBridgeWrapper();
    AbstractBridgeWrapper(const AbstractBridgeWrapper &) = delete;
    AbstractBridgeWrapper &operator=(const AbstractBridgeWrapper &) = delete;

    std::optional<std::string> getArrayInfo(const char *type);
    bool selectAdapter(const char *serial);
    SingleInfoAnswer getSingleInfo(const char *type, const char *id);
    std::optional<std::string> getCondition(const char *request);
    std::uint8_t sendCommand(const char *request);
    std::optional<std::string> getEvent();
    std::optional<std::uint64_t> attachmentOf(const char *serial);
    bool init();
    bool release();

private:
    std::unique_ptr<AbstractBridgeWrapperPrivate> d_ptr;
};

} // namespace Nolva
