#pragma once

#include "StructMiddle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A whole request or answer: an optional document name and its records in the order added.
// Unnamed documents are requests and single-record answers; named ones are list answers and
// the "Events" document.
class DocumentMiddle
{
public:
    DocumentMiddle() = default;
    explicit DocumentMiddle(std::string name);

    DocumentMiddle(const DocumentMiddle &) = delete;
    DocumentMiddle &operator=(const DocumentMiddle &) = delete;

    // Appends an empty record named `recordName`; the document keeps it.
    StructMiddle &addRecord(std::string_view recordName);

    // Empties the document and names it anew, keeping the memory of its records for the
    // records added next: a document reused for answer after answer allocates nothing per
    // record once it has held as many.
    void reset(std::string_view name);

    // Reads a request into this new, empty document. The first top-level element becomes the
    // document name and its one record; children without content are absent fields; a child
    // whose first node is text is a single field, one whose first node is an element a list
    // field. Text that is not well-formed still yields what was read before the fault; without
    // any element the document stays empty. A text nesting elements deeper than
    // XmlDepth::Limit levels is refused unparsed (and logged): the document stays empty.
    // Blanks are condensed as TinyXML does, and of a repeated child the first is filed. The text
    // is read once; the schedule requests read theirs again, exactly (ScheduleRequest).
    void fromXml(const char *text);

    // The printed answer: a named document as its element holding every record; an unnamed one
    // with exactly one record as that record; otherwise the empty text.
    std::string toXml() const;
    // The same, appended to `out`.
    void appendXml(std::string &out) const;

    const std::string &name() const { return m_name; }
    const std::vector<std::unique_ptr<StructMiddle>> &records() const { return m_records; }

private:
    std::string m_name;
    std::vector<std::unique_ptr<StructMiddle>> m_records;
    std::vector<std::unique_ptr<StructMiddle>> m_spare; // emptied records kept for reuse
};
