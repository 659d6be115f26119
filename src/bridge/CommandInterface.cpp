/*
 * Holds the names a command is built with and turns the key element's text into the number in
 * m_key.
 */
#include "CommandInterface.h"

#include "DecimalParser.h"

#include <utility>

CommandInterface::CommandInterface(std::string name, std::string keyName)
    : m_name(std::move(name))
    , m_keyName(std::move(keyName))
{}

CommandInterface::~CommandInterface() = default;

void CommandInterface::setKey(const char *text)
{
    U16Parser parser;
    parser.fromText(text);
    m_key = parser.value();
}
