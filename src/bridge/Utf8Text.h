#pragma once

#include "Utf8.h"

#include <cstddef>

// UTF-8 as the bridge's documents hold it, for the answer printer and the table store.

// The code point of the UTF-8 sequence at `p`, -1 for one that is not well-formed: the reading
// that the serial key shares.
using Nolva::Platform::decodeUtf8;

// Whether XML 1.0 can hold the character: tab, LF, CR and everything from the space on but the
// surrogates, U+FFFE and U+FFFF.
inline bool isXmlCharacter(long code)
{
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}
