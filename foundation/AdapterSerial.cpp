#include "AdapterSerial.h"

#include "SerialKey.h"

namespace Nolva {

std::string adapterSerial(const std::wstring &deviceSerial)
{
    return Platform::serialKey(deviceSerial);
}

namespace {

// The values of a text that adapterSerial or Platform::exactSerialKey gives for some serial
// (Platform::serialValuesOfKey); none for any other text.
std::optional<std::wstring> markedValues(const std::string &text)
{
    const auto values = Platform::serialValuesOfKey(text);
    if (!values)
        return std::nullopt;
    std::wstring wide;
    wide.reserve(values->size());
    for (const Platform::SerialKeyValue &value : *values)
        wide.push_back(static_cast<wchar_t>(value.value));
    return wide;
}

// Whether text is a form by which enclosures attached together are listed
// (Platform::listedSerialKeys, Platform::SerialKeyBook): some serial's key or exact key,
// or a twin key of such a form or of the empty key.
bool isListedSerialForm(const std::string &text)
{
    std::string base = text;
    bool twin = false;
    while (std::optional<Platform::TwinMark> mark = Platform::readTwinMark(base)) {
        base = std::move(mark->key);
        twin = true;
    }
    if (base.empty())
        return twin;
    return Platform::serialValuesOfKey(base).has_value();
}

} // namespace

std::optional<std::wstring> deviceSerialOf(const std::string &text)
{
    std::optional<std::wstring> wide = markedValues(text);
    // Of the texts that read, only one that adapterSerial gives names a serial.
    if (!wide || adapterSerial(*wide) != text)
        return std::nullopt;
    return wide;
}

std::string adapterSerialOfText(const std::string &text)
{
    if (isListedSerialForm(text))
        return text;
    return Platform::serialKeyOfBytes(text);
}

} // namespace Nolva
