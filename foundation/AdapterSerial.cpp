#include "AdapterSerial.h"

#include "SerialKey.h"
#include "WideText.h"

#include <algorithm>
#include <cstdint>

namespace Nolva {

namespace {

constexpr wchar_t kReplacement = static_cast<wchar_t>(0xFFFD);
// "U+" and at most eight hexadecimal digits: a wchar_t's whole value.
constexpr std::size_t kMaxCodeDigits = 8;

std::optional<wchar_t> parseCode(const std::wstring &token)
{
    if (token.size() < 3 || token.size() > 2 + kMaxCodeDigits || token.compare(0, 2, L"U+") != 0)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 2; i < token.size(); ++i) {
        const wchar_t c = token[i];
        std::uint32_t digit = 0;
        if (c >= L'0' && c <= L'9')
            digit = static_cast<std::uint32_t>(c - L'0');
        else if (c >= L'A' && c <= L'F')
            digit = static_cast<std::uint32_t>(c - L'A' + 10);
        else
            return std::nullopt;
        value = value << 4 | digit;
    }
    return static_cast<wchar_t>(value);
}

} // namespace

std::string adapterSerial(const std::wstring &deviceSerial)
{
    return Platform::serialKey(deviceSerial);
}

namespace {

// The values of a text as adapterSerial or Platform::exactSerialKey write them: each U+FFFD
// replaced, in order, by the value its "U+" code in the closing brackets gives; none when the
// codes do not match the marks. A text without U+FFFD is its own values.
std::optional<std::wstring> markedValues(const std::string &text)
{
    std::wstring wide = utf8ToWide(text);
    // The values stand after the last " (": they hold no parenthesis themselves.
    const std::size_t open =
            wide.find(kReplacement) == std::wstring::npos ? std::wstring::npos : wide.rfind(L" (");
    if (open != std::wstring::npos && !wide.empty() && wide.back() == L')') {
        const std::wstring codes = wide.substr(open + 2, wide.size() - open - 3);
        wide.resize(open);
        std::size_t at = 0;
        std::size_t start = 0;
        while (start <= codes.size()) {
            const std::size_t end = std::min(codes.find(L' ', start), codes.size());
            const std::optional<wchar_t> code = parseCode(codes.substr(start, end - start));
            at = wide.find(kReplacement, at);
            if (!code || at == std::wstring::npos)
                return std::nullopt;
            wide[at++] = *code;
            start = end + 1;
        }
    }
    return wide;
}

// Whether text is a form by which enclosures attached together are listed
// (Platform::listedSerialKeys, Platform::SerialKeyBook): some serial's key or exact key,
// or a twin key of such a form or of the empty key.
bool isListedSerialForm(const std::string &text)
{
    std::size_t length = text.size();
    bool twin = false;
    while (const std::optional<std::size_t> inner =
                   Platform::twinMarkAt(std::string_view(text).substr(0, length))) {
        length = *inner;
        twin = true;
    }
    const std::string base = text.substr(0, length);
    if (base.empty())
        return twin;
    const std::optional<std::wstring> values = markedValues(base);
    return values &&
           (Platform::serialKey(*values) == base || Platform::exactSerialKey(*values) == base);
}

} // namespace

std::optional<std::wstring> deviceSerialOf(const std::string &text)
{
    std::optional<std::wstring> wide = markedValues(text);
    // Whatever the text, only one that adapterSerial gives names a serial.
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
