#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Writes elements in the compact stream form of the bridge's answers straight into a text: no
// declaration, no indentation, no line breaks; an element without child nodes as "<Name />";
// attributes as ` name="value"`. Text and attribute values are escaped with `appendEscaped`.
//
// An element is opened, gets its attributes, then its children (text or elements), and is
// closed with the same name; its start tag is finished when the first child arrives or, as
// "<Name />", when it is closed without one.
//
// The printer appends to the text it was given and never clears it. While it prints it owns the
// text: it lengthens the text ahead of what it writes and gives the text its final length in
// finish() (or when it is destroyed), so the text is read only after that.
class XmlStreamPrinter
{
public:
    explicit XmlStreamPrinter(std::string &out);
    ~XmlStreamPrinter() { finish(); }

    XmlStreamPrinter(const XmlStreamPrinter &) = delete;
    XmlStreamPrinter &operator=(const XmlStreamPrinter &) = delete;

    void openElement(std::string_view name)
    {
        finishStartTag();
        room(name.size() + 1);
        *m_cursor++ = '<';
        copy(name);
        m_startTagOpen = true;
    }

    // Only between openElement and the element's first child.
    void attribute(std::string_view name, std::string_view value);

    // A text node: a child even when empty, so that "<V></V>" prints.
    void text(std::string_view value)
    {
        finishStartTag();
        appendEscaped(value);
    }

    void closeElement(std::string_view name)
    {
        if (m_startTagOpen) {
            put(" />");
            m_startTagOpen = false;
            return;
        }
        room(name.size() + 3);
        *m_cursor++ = '<';
        *m_cursor++ = '/';
        copy(name);
        *m_cursor++ = '>';
    }

    // Gives the text its final length; nothing may be printed afterwards.
    void finish();

    // Appends `text` escaped so that the document stays well-formed XML 1.0 whatever the text
    // holds: & as "&amp;" except that a complete hexadecimal character reference ("&#x", one to
    // six hexadecimal digits, ";") is copied unchanged; < > " ' as entities; tab, line feed and
    // carriage return as "&#xHH;". Every character XML 1.0 cannot hold is written as U+FFFD:
    // the other bytes below 32, each byte outside a well-formed UTF-8 sequence, U+FFFE, U+FFFF,
    // and a character reference to any of them. Everything else is copied unchanged.
    static void appendEscaped(std::string &out, std::string_view text);

private:
    void finishStartTag()
    {
        if (m_startTagOpen) {
            room(1);
            *m_cursor++ = '>';
            m_startTagOpen = false;
        }
    }

    // Makes room for `bytes` more bytes at the cursor.
    void room(std::size_t bytes)
    {
        if (static_cast<std::size_t>(m_end - m_cursor) < bytes)
            grow(bytes);
    }
    void grow(std::size_t bytes);

    // Copies bytes for which room() was made.
    void copy(std::string_view bytes)
    {
        std::memcpy(m_cursor, bytes.data(), bytes.size());
        m_cursor += bytes.size();
    }
    void put(std::string_view bytes)
    {
        room(bytes.size());
        copy(bytes);
    }

    void appendEscaped(std::string_view text);

    std::string &m_out;
    char *m_cursor; // next byte to write, inside m_out
    char *m_end;    // end of m_out's current length
    bool m_startTagOpen = false;
    bool m_finished = false;
};
