#pragma once

#include "PDBridgeDataPrivate.h"

namespace Models {

// The disk record's private as a class of its own, so that a row copies it whole.
class PDItemPrivate : public PDBridgeDataPrivate
{};

} // namespace Models
