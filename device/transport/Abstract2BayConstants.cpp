/*
 * Defines the abstract class's virtual destructor in one place, out of line.
 */
#include "Abstract2BayConstants.h"

namespace Nolva {

Abstract2BayConstants::~Abstract2BayConstants() = default;

} // namespace Nolva
