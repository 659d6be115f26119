#pragma once

#include "ArrayField.h"
#include "DecimalParser.h"
#include "DocumentMiddle.h"
#include "FlatRecord.h"
#include "StructMiddle.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// Base of the infos: the answers to questions about controller state. The dispatcher
// registers each info under its name, which is also the element name of every record it
// writes, and hands it the selected adapter id and an emptied result text.
//
// Every answer follows the same rules: a single answer is one record named after the info; a
// list answer is a document named after the info with "s" appended, holding one record per
// item (the empty element when there is none). Children print in ascending byte order of their
// names; numbers are the unsigned decimal text of their stated width; list children hold one
// item per value, without the "index" attribute. A controller read that fails contributes
// zeros and empty texts; only the truth value of a single query reports it.
//
// Infos are created once at library load and keep no state between calls: each query makes
// its controller data wrappers as local objects. What an info keeps is memory: the document it
// builds its answers in, and the record that list answers are printed from one record at a
// time, are emptied at each query and reused, so that their records and field tables cost no
// allocation once the info has answered as many. Called on the export caller's thread only.
class Info
{
public:
    explicit Info(std::string name);
    virtual ~Info();

    Info(const Info &) = delete;
    Info &operator=(const Info &) = delete;

    const std::string &name() const { return m_name; }

    // Writes the single-record answer for `key` into `result`; returns whether the info
    // answered. The dispatcher passes `result` on whatever the truth value.
    virtual bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) = 0;
    // Writes the list answer (the info's name with "s" appended) into `result`; nothing where
    // the list cannot be read (the list then has no answer).
    virtual void getArray(uint8_t adapterId, std::string &result) = 0;
    // Whether the single query answers while a firmware upload runs.
    virtual bool allowedDuringFlash() const;
    // Whether the single query and the list answer for a selected adapter that is held
    // (AttachedAdapters::Adapter::held): its number may name another enclosure, so an info that
    // reads what an enclosure holds or reports answers there as for one that cannot be read now.
    // Only an answer that can lead to nothing but what harms no enclosure answers.
    virtual bool answersWhileHeld() const;

    // A decimal key read with the atoi rules and cut to 8 or 16 bits; no number reads as 0.
    static uint8_t keyAsAdapterId(const std::string &key);
    static uint16_t keyAsId(const std::string &key);

    // The unsigned decimal text of `value`, as the value parsers print it: written into
    // `text`, which has room for any 64-bit value.
    template <typename T>
    static std::string_view numberText(T value, char (&text)[24])
    {
        static_assert(std::is_unsigned_v<T> && sizeof(T) <= 8);
        const char *end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string_view(text, static_cast<std::size_t>(end - text));
    }

    // Adds the child `child` holding `value` as the decimal text of type T's width, to a
    // StructMiddle or a FlatRecord.
    template <typename T, typename Record>
    static void addNumber(Record &record, std::string_view child, T value)
    {
        char text[24];
        record.addValue(child, numberText<T>(value, text));
    }

    // Adds the list child `child` with one item `item` per value, T wide each.
    template <typename T, typename Values>
    static void addList(StructMiddle &record, std::string_view child, const char *item,
                        const Values &values)
    {
        auto list = std::make_unique<ArrayField>(item, false);
        list->reserve(std::size(values));
        char text[24];
        for (const auto value : values)
            list->addItem(std::string(numberText<T>(static_cast<T>(value), text)));
        record.addField(child, std::move(list));
    }
    template <typename T, typename Values>
    static void addList(FlatRecord &record, std::string_view child, const char *item,
                        const Values &values)
    {
        record.beginList(child, item);
        char text[24];
        for (const auto value : values)
            record.addItem(numberText<T>(static_cast<T>(value), text));
    }

    // A fixed-size text field taken as it stands: up to the first NUL, or the whole field when
    // it has none; blanks are kept.
    static std::string fixedText(const uint8_t *field, std::size_t size);

    // `count` entries of `width` bytes from `offset`, bounded by the room that a record of
    // `recordSize` bytes has for them: a count read from a record never leads past its end.
    static std::size_t boundedCount(std::size_t count, std::size_t offset, std::size_t recordSize,
                                    std::size_t width);

protected:
    // The name of the list answer: the info's name with "s" appended.
    const std::string &listName() const { return m_listName; }

    // The document of this query's answer, emptied and named `documentName` (no name for a
    // single answer). Valid until the next query of this info.
    DocumentMiddle &answerDocument(std::string_view documentName = {});
    // A record named after the info, emptied, for list answers printed record by record
    // straight into the result (as answerDocument's records print). Valid until the next query
    // of this info.
    FlatRecord &listRecord();

private:
    std::string m_name;
    std::string m_listName;
    DocumentMiddle m_answer;
    FlatRecord m_listRecord;
};
