#pragma once

#include "SerialKey.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Text helpers shared by the codec, the infos, the conditions and the event reader.

// Reads a decimal number as atoi does (leading white space, an optional sign, digits up to the
// first non-digit, 0 without digits), except that a number beyond the signed 32-bit range
// saturates at its limits instead of wrapping. A null text reads as 0.
int32_t readDecimal32(const char *text);
// The same over the signed 64-bit range.
int64_t readDecimal64(const char *text);

// Four consecutive little-endian values of one width at `field`, in unsigned decimal joined
// by "." (four 8-bit values 1, 0, 12, 7 give "1.0.12.7").
std::string versionText32(const uint8_t *field);
std::string versionText16(const uint8_t *field);
std::string versionText8(const uint8_t *field);

// A fixed-size text field of `size` bytes: from the first byte that is not a space (tabs are
// kept) up to the first NUL or the end of the field.
std::string trimLeadingBlanks(const uint8_t *field, std::size_t size);

// An adapter's serial bytes from its fixed-size field: up to the first NUL or the end of the
// field, without white space (blank, tab, line feed, vertical tab, form feed, carriage return)
// at either end.
std::string serialBytes(const uint8_t *field, std::size_t size);

// An adapter's key (SerialKey.h) from its fixed-size field: the key of its serialBytes, the
// one text by which the program's families name an enclosure; a printable ASCII serial is its
// own key. The adapter answers, the events and the schedule answer name an adapter by its
// listed key (AttachedAdapters), which is this key wherever no other attached adapter has it.
std::string adapterSerial(const uint8_t *field, std::size_t size);

// An adapter's exact key (SerialKey.h) from its fixed-size field: the exact key of the bytes up
// to the first NUL or the end of the field, blanks at the ends included, so that two serials
// that differ only there keep two texts; empty for a field that holds no byte before its NUL.
std::string exactAdapterSerial(const uint8_t *field, std::size_t size);

// Both forms of an adapter's serial: adapterSerial and exactAdapterSerial.
Nolva::Platform::SerialForms adapterSerialForms(const uint8_t *field, std::size_t size);

// The text to hand the answer printer for a value that a reader must read back exactly: the
// printer copies a complete hexadecimal character reference as it stands, which a reader then
// decodes, so each "&" is handed over as the reference "&#x26;", which reads as "&". The
// answers print an adapter's key through here.
std::string printedVerbatim(const std::string &text);

// An adapter's serial in the form schedules stored it before they kept adapterSerial:
// serialBytes with every byte outside printable ASCII (space to tilde) as "?". Lossy: the due
// check matches a schedule stored in this form only where it names one attached adapter.
std::string earlierScheduleSerial(const uint8_t *field, std::size_t size);
