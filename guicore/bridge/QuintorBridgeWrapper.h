#pragma once

#include "AbstractBridgeWrapper.h"
#include "BridgeApi.h"

namespace Nolva::Quintor {

// The back end of the controller-based enclosures: the binding to the bridge library.
class BridgeWrapper : public AbstractBridgeWrapper
{
public:
    // Over the lazily loaded libzrbridge.so.
    BridgeWrapper();
    // Over the given exports (tests).
    explicit BridgeWrapper(const BridgeApi &api);
};

} // namespace Nolva::Quintor
