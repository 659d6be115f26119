#pragma once

#include "Utf8.h"

#include <cstddef>

// UTF-8 as the bridge's documents hold it, for the answer printer and the table store.

// The code point of the UTF-8 sequence at `p`, -1 for one that is not well-formed: the reading
// that the serial key shares.
using Nolva::Platform::decodeUtf8;

// Whether XML 1.0 can hold the character.
using Nolva::Platform::isXmlCharacter;
