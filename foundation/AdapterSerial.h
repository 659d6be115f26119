#pragma once

#include <optional>
#include <string>

namespace Nolva {

// The text an enclosure's serial is listed, selected and named in events by, in every family.
// Answers carry it as the adapter's "Serial" and every lookup compares with it; no other form
// of a serial serves as a key. The rule is Platform::serialKey (SerialKey.h), which the bridge
// library applies to the controllers' serial bytes too.
//
// A serial made only of characters a document carries as they are is its own text (UTF-8). In
// any other serial each character that XML 1.0 cannot hold (a control character other than tab
// and line feed, U+FFFE, U+FFFF, a surrogate or a value beyond U+10FFFF), each carriage return
// (a reader turns it into a line feed) and each U+FFFD is shown as U+FFFD, and the text ends
// with their values in order: "HL\x01X" is "HL\uFFFDX (U+0001)". Two serials that differ only
// in such characters therefore keep two texts, and a clean serial never looks like a marked one
// (a clean text holds no U+FFFD). The text is a fixed point of xmlSafeText.
std::string adapterSerial(const std::wstring &deviceSerial);

// The device serial whose adapterSerial is text; none for a text that no serial gives.
std::optional<std::wstring> deviceSerialOf(const std::string &text);

// The key of a serial that arrives as text from a back end: the text itself when it is a key
// (some serial's adapterSerial) or a form by which enclosures whose keys meet are listed (some
// serial's Platform::exactSerialKey, or a Platform::twinSerialKey of such a form or of the empty
// key), otherwise the key of its bytes (Platform::serialKeyOfBytes), so that a carriage return,
// a control character or a byte outside UTF-8 never reaches a key.
std::string adapterSerialOfText(const std::string &text);

} // namespace Nolva
