/*
 * Hands a BridgeApi to the private back end, taken from BridgeLibrary::api() unless the caller
 * supplies one.
 */
#include "QuintorBridgeWrapper.h"

#include "BridgeLibrary.h"
#include "QuintorBridgeWrapperPrivate.h"

namespace Nolva::Quintor {

BridgeWrapper::BridgeWrapper()
    : BridgeWrapper(BridgeLibrary::api())
{}

BridgeWrapper::BridgeWrapper(const BridgeApi &api)
    : AbstractBridgeWrapper(std::make_unique<BridgeWrapperPrivate>(api))
{}

} // namespace Nolva::Quintor
