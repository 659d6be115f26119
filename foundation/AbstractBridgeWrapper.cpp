/*
 * Passes each call straight to the family's private part, adding no check, lock or cache, so
 * results and threading rules are those of the back end.
 */
#include "AbstractBridgeWrapper.h"

namespace Nolva {

// Takes ownership of d, which must not be null: the methods below dereference it unchecked.
AbstractBridgeWrapper::AbstractBridgeWrapper(std::unique_ptr<AbstractBridgeWrapperPrivate> d)
    : d_ptr(std::move(d))
{}

// Deletes the private part but does not call release; the owner does that first.
AbstractBridgeWrapper::~AbstractBridgeWrapper() = default;

std::optional<std::string> AbstractBridgeWrapper::getArrayInfo(const char *type)
{
    return d_ptr->getArrayInfo(type);
}

bool AbstractBridgeWrapper::selectAdapter(const char *serial)
{
    return d_ptr->selectAdapter(serial);
}

SingleInfoAnswer AbstractBridgeWrapper::getSingleInfo(const char *type, const char *id)
{
    return d_ptr->getSingleInfo(type, id);
}

std::optional<std::string> AbstractBridgeWrapper::getCondition(const char *request)
{
    return d_ptr->getCondition(request);
}

std::uint8_t AbstractBridgeWrapper::sendCommand(const char *request)
{
    return d_ptr->sendCommand(request);
}

std::optional<std::string> AbstractBridgeWrapper::getEvent()
{
    return d_ptr->getEvent();
}

std::optional<std::uint64_t> AbstractBridgeWrapper::attachmentOf(const char *serial)
{
    return d_ptr->attachmentOf(serial);
}

bool AbstractBridgeWrapper::init()
{
    return d_ptr->init();
}

bool AbstractBridgeWrapper::release()
{
    return d_ptr->release();
}

} // namespace Nolva
