#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Nolva {

// Writes a bridge answer document straight to its compact text, element by element, without
// building a tree. The text is byte for byte what printDocument gives for the same elements
// built with the foundation's append helpers: no declaration, no white space between elements,
// an element without children self-closed ("<Disks/>"), an element holding an empty text as an
// open and a close tag ("<Alias></Alias>"), every text through xmlSafeText with "&", "<" and
// ">" escaped. Names are written as given and must be valid element names. One document per
// writer; not shared between threads.
class CompactXmlWriter
{
public:
    CompactXmlWriter();

    // Starts an element; the elements and texts written until its close are its children.
    void open(const char *name);
    // Ends the innermost open element, which is name.
    void close(const char *name);

    // Whole elements holding one text.
    void text(const char *name, const std::string &value);
    void wideText(const char *name, const std::wstring &value);
    void number(const char *name, std::int64_t value);
    void unsignedNumber(const char *name, std::uint64_t value);
    // name holding one itemName element per value, in order; no values give "<name/>".
    void numberList(const char *name, const char *itemName, const std::vector<int> &values);
    // One element holding 0 per name, in order.
    void zeros(std::initializer_list<const char *> names);

    // The document written so far; the writer is left empty.
    std::string take();

private:
    void startChild();
    void openTag(const char *name);
    void closeTag(const char *name);
    void escaped(const std::string &value);
    template <typename Integer>
    void integer(const char *name, Integer value);

    std::string m_text;
    // The last open element has no child yet: its start tag still lacks its ">".
    bool m_pendingOpen = false;
};

} // namespace Nolva
