/*
 * Supplies the infos with their reusable answer builders and with helpers that turn keys and raw
 * record bytes into numbers, texts and bounded counts. Fetching a builder empties it, so records
 * from an earlier fetch must no longer be needed.
 */
#include "Info.h"

#include <cstring>
#include <utility>

// The list name is built from m_name, since the parameter has already been moved from.
Info::Info(std::string name)
    : m_name(std::move(name))
    , m_listName(m_name + "s")
{}

Info::~Info() = default;

DocumentMiddle &Info::answerDocument(std::string_view documentName)
{
    m_answer.reset(documentName);
    return m_answer;
}

FlatRecord &Info::listRecord()
{
    m_listRecord.reset(m_name);
    return m_listRecord;
}

bool Info::allowedDuringFlash() const
{
    return false;
}

bool Info::answersWhileHeld() const
{
    return false;
}

uint8_t Info::keyAsAdapterId(const std::string &key)
{
    U8Parser parser;
    parser.fromText(key.c_str());
    return parser.value();
}

uint16_t Info::keyAsId(const std::string &key)
{
    U16Parser parser;
    parser.fromText(key.c_str());
    return parser.value();
}

std::string Info::fixedText(const uint8_t *field, std::size_t size)
{
    return std::string(reinterpret_cast<const char *>(field),
                       strnlen(reinterpret_cast<const char *>(field), size));
}

std::size_t Info::boundedCount(std::size_t count, std::size_t offset, std::size_t recordSize,
                               std::size_t width)
{
    // The offset test keeps the unsigned subtraction from wrapping. Offset 60 in a 64-byte record
    // leaves room for two entries of width 2.
    const std::size_t room = offset < recordSize ? (recordSize - offset) / width : 0;
    return count < room ? count : room;
}
