#pragma once

#include "ArrayField.h"
#include "FieldMiddle.h"
#include "SingleField.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One record: an element name and its fields, ordered by the byte values of their names, which
// is also the order in which they are printed.
//
// The fields are a flat table in the order added, with an index of their positions sorted by
// name: a single value lives in its table entry, only a list has a node of its own, and filing
// a field out of order moves index numbers, not fields. A record that is reset keeps the
// memory of its table for the fields added next.
class StructMiddle : public Mid2XML
{
public:
    // A field as the table holds it: a single value in place, or a list.
    class Slot
    {
    public:
        explicit Slot(std::string_view value)
            : m_single(value)
        {}
        explicit Slot(std::unique_ptr<ArrayField> list)
            : m_list(std::move(list))
        {}

        const FieldMiddle &field() const
        {
            return m_list ? static_cast<const FieldMiddle &>(*m_list) : m_single;
        }
        const SingleField *single() const { return m_list ? nullptr : &m_single; }
        const ArrayField *list() const { return m_list.get(); }

    private:
        SingleField m_single;
        std::unique_ptr<ArrayField> m_list;
    };
    using Entry = std::pair<std::string, Slot>; // field name, field

    // The fields in ascending byte order of their names.
    class Fields
    {
    public:
        class const_iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;
            using pointer = const Entry *;
            using reference = const Entry &;

            const_iterator(const std::vector<Entry> &entries,
                           std::vector<uint32_t>::const_iterator at)
                : m_entries(&entries)
                , m_at(at)
            {}
            reference operator*() const { return (*m_entries)[*m_at]; }
            pointer operator->() const { return &**this; }
            const_iterator &operator++()
            {
                ++m_at;
                return *this;
            }
            bool operator==(const const_iterator &other) const { return m_at == other.m_at; }
            bool operator!=(const const_iterator &other) const { return m_at != other.m_at; }

        private:
            const std::vector<Entry> *m_entries;
            std::vector<uint32_t>::const_iterator m_at;
        };

        Fields(const std::vector<Entry> &entries, const std::vector<uint32_t> &order)
            : m_entries(entries)
            , m_order(order)
        {}
        const_iterator begin() const { return {m_entries, m_order.begin()}; }
        const_iterator end() const { return {m_entries, m_order.end()}; }
        std::size_t size() const { return m_order.size(); }
        bool empty() const { return m_order.empty(); }

    private:
        const std::vector<Entry> &m_entries;
        const std::vector<uint32_t> &m_order;
    };

    explicit StructMiddle(std::string name);

    const std::string &name() const { return m_name; }

    // Files a field under `fieldName`. When the record already holds a field of that name, the
    // first one stays and the new one is discarded.
    void addField(std::string_view fieldName, std::unique_ptr<ArrayField> field);
    void addValue(std::string_view fieldName, std::string_view value);

    // Empties the record and names it anew; the field table keeps its memory.
    void reset(std::string_view name);

    // Exact, case-sensitive lookups; nullptr when absent. `single` and `list` also answer
    // nullptr when the field is of the other kind.
    const FieldMiddle *field(std::string_view fieldName) const;
    const SingleField *single(std::string_view fieldName) const;
    const ArrayField *list(std::string_view fieldName) const;

    Fields fields() const { return Fields(m_entries, m_order); }

    // Prints the record element with one child element per field, in the order of the names.
    void writeTo(XmlStreamPrinter &printer) const override;

    // The record printed by itself.
    std::string toXml() const;

private:
    // Where in the name order `fieldName` is or would be filed; `present` tells whether a
    // field of that name is there.
    std::size_t position(std::string_view fieldName, bool &present) const;
    const Slot *slot(std::string_view fieldName) const;

    template <typename Value>
    void add(std::string_view fieldName, Value &&value);

    std::string m_name;
    std::vector<Entry> m_entries;  // in the order added
    std::vector<uint32_t> m_order; // positions in m_entries, by name
};
