/*
 * Defines the interface's virtual destructor, so deleting through the base works.
 */
#include "AbstractBridgeWrapperPrivate.h"

namespace Nolva {

AbstractBridgeWrapperPrivate::~AbstractBridgeWrapperPrivate() = default;

} // namespace Nolva
