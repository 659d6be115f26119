#pragma once

#include <string>

// Converts between a field's text and a number of type T. Holds the last value and text and
// whether the text was read (`parsed`) and whether it matches the value (`textValid`).
template <typename T>
class SingleTypeParser
{
public:
    virtual ~SingleTypeParser() = default;

    // Stores `value` and makes its text.
    virtual void toText(T value) = 0;
    // Stores `text` and the value read from it; a null text reads as the empty text.
    virtual void fromText(const char *text) = 0;

    // The text; made from the stored value first when no text matches it yet.
    const std::string &text()
    {
        if (!m_textValid)
            toText(m_value);
        return m_text;
    }

    T value() const { return m_value; }
    bool parsed() const { return m_parsed; }

protected:
    T m_value{};
    bool m_parsed = false;
    bool m_textValid = false;
    std::string m_text;
};
