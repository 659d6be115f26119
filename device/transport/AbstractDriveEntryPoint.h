#pragma once

#include "IEntryPoint.h"

namespace Nolva {

// The abstract type of drive access points, held by drive lists; never created by itself.
class AbstractDriveEntryPoint : public IEntryPoint
{};

} // namespace Nolva
